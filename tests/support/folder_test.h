#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <deque>
#include <map>
#include <sstream>

#include "level/workbench.h"
#include "platform/launcher.h"

namespace mabri {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Bytes BytesOf(std::string_view text);
Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t length);
Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch);
Bytes RandomBytes(std::size_t count, unsigned seed);
std::string Padded(std::string text, std::size_t width);

/// A well-formed level, put together by hand: walls around ground, world 1, blank texts, colours
/// `number` to `number` + 11, and `number` masks to collect.
Bytes SampleLevel(int number);

/// Title lines of all "X", all "Y" and all "Z", and the sample levels 41 to 72.
Bytes SampleArchive();

// Plain file work that owes nothing to the code under test.
Bytes Get(const Path& file);
void Put(const Path& file, const Bytes& bytes);
std::map<Path, Bytes> Snapshot(const Path& folder);

/// Makes a file unreadable and unwritable, for root too, by putting a folder in its place.
void Block(const Path& file);

/// Gives prepared answers, and writes down what was asked as "title|icon|buttons|text" and as
/// "open" or "save" followed by "|default name|label|pattern|...".
struct ScriptedDialogs : Dialogs {
    bool Show(const Message& message) override;
    std::optional<Path> ChooseFile(const FileRequest& request) override;

    std::deque<Path> files;  ///< When none is left, the dialog is cancelled.
    bool answer = true;
    std::vector<std::string> asked;
    Path start_folder;
};

struct RecordingLauncher : Launcher {
    void StartScript(const Path& script, const Path&) override { started.push_back(script); }
    void StartProgram(const Path& program) override { started.push_back(program); }

    std::vector<Path> started;
};

inline const std::string kInvalid = "Alert!|error|OK|Invalid file format!";
inline const std::string kNotCreated = "Alert!|error|OK|Something wrong..\nCould not create file.";
inline const std::string kReplace = "Warning!|exclamation|OK Cancel|File exists!      \nReplace?";

/// A program folder with the 32 sample levels and a title lines file, under an awkward name.
class FolderTest : public testing::Test {
protected:
    FolderTest();
    ~FolderTest() override;

    Path Working(int number) const { return root / "ETAPY" / ("PODIM." + std::to_string(number)); }

    /// The lines written to standard error since the last call.
    std::vector<std::string> Log();

    const QTemporaryDir temporary;
    const Path outside = Path(temporary.path().toStdString()) / "żółć & $(touch x) %PATH%";
    const Path root = outside / "Editor";
    const Path title_file = root / "PLIKI/QV1.DTA";
    const Path template_file = root / "PLIKI/QV2.DTA";
    const Path test_executable = root / "PLIKI/TEST.XEX";
    const Path exports = root / "OBIEKTY/OBX_EXPORT";

    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Workbench bench{root, dialogs};
    Document& document = bench.document;
    LevelState& level = document.level;

private:
    const Path first_folder_ = std::filesystem::current_path();
    std::stringstream log_;
    std::streambuf* standard_error_;
};

}  // namespace mabri
