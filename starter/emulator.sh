# Runs the game that was just built. The editor starts this file with sh, in the program folder.
if ! command -v atari800 >/dev/null; then
    echo "QV3.BAT: cannot run PLIKI/TEST.XEX: the atari800 emulator is not installed." >&2
    exit 1
fi
exec atari800 -xl -nobasic -run PLIKI/TEST.XEX
