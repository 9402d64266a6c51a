// Times what a designer waits for, on the real widgets and real files. The files lie in the build
// folder rather than in a temporary one, which may be no disk at all.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include "editor/main_window.h"
#include "platform/process_launcher.h"

namespace mabri {
namespace {

namespace fs = std::filesystem;

const Path kScratch = SCRATCH_FOLDER;

/// Saves over the same file each time and declines the emulator.
struct InstantDialogs : Dialogs {
    bool Show(const Message& message) override {
        return message.buttons == Message::Buttons::kOkCancel;
    }
    std::optional<Path> ChooseFile(const FileRequest&) override { return kScratch / "game.xex"; }
};

struct Editor {
    Editor() {
        window.show();
        while (!window.windowHandle()->isExposed()) QApplication::processEvents();
    }

    InstantDialogs dialogs;
    ProcessLauncher launcher;
    Workbench bench{kScratch, dialogs};
    MainWindow window{bench, launcher};
};

/// Runs `act` with 0, 1, 2, ..., each time until the window has been repainted.
template <class Act>
void Measure(benchmark::State& state, Act act) {
    for (int round = 0; state.KeepRunning(); ++round) {
        act(round);
        QApplication::processEvents();
    }
}

/// Masks and keys by turns, so that every press changes the cell and some counts.
void PaintCell(benchmark::State& state) {
    const Editor editor;
    auto* map = editor.window.findChild<MapView*>();
    auto* palette = editor.window.findChild<TilePalette*>();
    Measure(state, [&](int round) {
        const CellIndex cell = round % kCells;
        if (cell == 0) emit palette->KindClicked(round / kCells % 2 ? tile::kKey : tile::kMask);
        const QPointF point = 16 * QPointF(ColumnOf(cell), RowOf(cell));
        QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(map, &move);
        QEvent leave(QEvent::Leave);  // Or the way back to the next row would be painted too.
        if (ColumnOf(cell) == kColumns - 1) QApplication::sendEvent(map, &leave);
    });
}

/// Clicks the first three buttons of that name by turns, or the only one.
void ClickButtons(benchmark::State& state, const char* name) {
    const Editor editor;
    const auto buttons = editor.window.findChildren<QAbstractButton*>(name).mid(0, 3);
    Measure(state, [&](int round) { buttons[(round + 1) % buttons.size()]->click(); });
}

void ChangeWorld(benchmark::State& state) { ClickButtons(state, "optObiektyNR"); }
void SwitchLevel(benchmark::State& state) { ClickButtons(state, "optEtapNR"); }
void BuildGame(benchmark::State& state) { ClickButtons(state, "cmdCreate"); }

BENCHMARK(PaintCell)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeWorld)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchLevel)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildGame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mabri

int main(int argc, char* argv[]) {
    using namespace mabri;
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    fs::remove_all(kScratch);
    fs::copy(STARTER_FOLDER, kScratch, fs::copy_options::recursive);
    benchmark::RunSpecifiedBenchmarks();
}
