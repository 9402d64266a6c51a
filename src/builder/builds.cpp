/*
 * Builds a playable image from the game template, the levels and the title lines, writes it to
 * disk and offers to start the emulator. Both builds share one path: Assemble splices the parts
 * and checks the length, and a failed check ends the build before an image is written. They differ
 * in their source: the full build reads the levels from the working files, while the test build
 * encodes the document in memory.
 */
#include "builder/builds.h"

#include "builder/game_image.h"
#include "builder/outside_programs.h"
#include "level/messages.h"

namespace mabri {
namespace {

GameTemplate ReadGameTemplate(const ProgramFolder& folder) {
    return ReadExactly(folder.GameTemplateFile(), byte_map::kImageSize);
}

/// The image, if it has the right length; otherwise shows `complaint`.
std::optional<GameImage> Assemble(Workbench& bench, const GameTemplate& game,
                                  const std::vector<LevelImage>& levels, const TitleLines& lines,
                                  const Message& complaint) {
    // Only a title line can fail here, and only through a character that was read from a file.
    GameImage image = Concerning(bench.folder.TitleLinesFile(),
                                 [&] { return SpliceGameImage(game, levels, lines); });
    // A level of the wrong length shows up here: one that is a byte short leaves 118,432 bytes
    // instead of 118,433.
    if (image.size() == byte_map::kImageSize) return image;
    bench.dialogs.Show(complaint);
    return std::nullopt;
}

void OfferToRun(Workbench& bench, Launcher& launcher, const char* question) {
    SetCurrentFolder(bench.folder.Root());
    const Message offer = {"Mabri Vazavovizad", question, Message::Icon::kInformation,
                           Message::Buttons::kYesNo};
    if (bench.dialogs.Show(offer)) StartEmulatorScript(bench.folder, launcher);
}

}  // namespace

void BuildGameImage(Workbench& bench, Launcher& launcher) {
    // Has to come before ReadAllLevels, which takes the levels from the working files and not from
    // the document.
    bench.working_files.StoreCurrentLevel();
    const GameTemplate game = ReadGameTemplate(bench.folder);
    const std::optional<GameImage> image =
        Assemble(bench, game, bench.working_files.ReadAllLevels(), bench.document.title_lines,
                 Alert("Something wrong..\nCould not create game."));
    if (!image) return;
    const std::optional<Path> file = bench.chooser.ChooseToSave(
        {{"Game File", "*.xex"}, {"All Files (*.*)", "*.*"}}, "Mabri - expeditions");
    if (!file) return;
    WriteWholeFile(*file, *image);
    // The emulator script gets no file name, so the test executable needs the same bytes as the
    // chosen file.
    WriteWholeFile(bench.folder.TestExecutable(), *image);
    OfferToRun(bench, launcher,
               "XEX file with Mabri game was created. \nRun the game on Atari emulator?");
}

void BuildTestImage(Workbench& bench, Launcher& launcher) {
    LevelImage level = EncodeLevelImage(bench.document);
    // Set in the encoded image, so the document stays as it is.
    level[level_offset::kFinalFlag] = static_cast<std::uint8_t>(FinalFlag::kFinal);
    const TitleLines lines = {bench.document.title_lines[0], "", "TEST LEVEL"};
    const std::optional<GameImage> image =
        Assemble(bench, ReadGameTemplate(bench.folder), {level}, lines, kCouldNotCreateFile);
    if (!image) return;
    WriteWholeFile(bench.folder.TestExecutable(), *image);
    OfferToRun(bench, launcher,
               "XEX file with test level was created.         \nRun the file on Atari emulator?");
}

}  // namespace mabri
