@echo off
rem Runs the game that was just built. The editor starts this file in the program folder.
where /q atari800
if errorlevel 1 (
    echo QV3.BAT: cannot run PLIKI\TEST.XEX: the atari800 emulator is not installed. 1>&2
    exit /b 1
)
atari800 -xl -nobasic -run PLIKI\TEST.XEX
