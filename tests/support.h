// SPDX-License-Identifier: GPL-2.0-or-later
// What the tests share: a temporary working folder with a small
// "fra_verb.dat", records built from text, and hooks that record the
// program's message boxes and its end instead of showing and exiting.
// Every test program runs with a HOME and XDG_RUNTIME_DIR of its own, and a
// working folder checks when it goes that the session wrote nothing.
#pragma once

#include "helpers.h"

#include "app/program.h"

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QObject;

// One record of the data file: field k of `fields` (missing ones blank),
// each encoded as CP932 and filled out with spaces to 20 bytes.
QByteArray Record(const QStringList& fields);
// A record whose every field names its verb and slot ("aimer", "aimer.1", ...).
QByteArray NumberedRecord(const QString& name);
// A record whose every field holds these bytes, filled out with spaces.
QByteArray EveryField(const QByteArray& field);
// Field bytes that do not all decode: two that never do, a NUL, and a lead
// byte whose partner is missing; and the text they read as (before padding).
QByteArray DamagedField();
QString DamagedText();

// What a folder holds, entry by entry (links not followed): type, size, mode,
// modification time to the nanosecond, and the bytes of files or the target
// of links. Taken before and after a session to show nothing was written.
struct FolderState {
    static FolderState Of(const QString& path);
    // The differences, one line each; empty when nothing changed.
    QStringList Diff(const FolderState& after) const;

    bool exists = false;
    QMap<QString, QString> entries;  // relative path ("." the folder itself) -> description
};

// The HOME and XDG_RUNTIME_DIR every test program (and the processes it
// starts) runs with: fresh empty folders, which must stay empty.
QString TestHome();
QString TestRuntimeDir();

// A fresh temporary folder made the working directory for the test's life.
// When it goes it checks that nothing was written there since the fixture
// was made (WriteData, StartProgram or Snapshot), nor in the test HOME. The
// one change allowed: an absent "fra_verb.dat" created empty.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    // Writes "fra_verb.dat" with these bytes; the fixture is then ready.
    void WriteData(const QByteArray& bytes);
    // The fixture is ready: nothing may change from here.
    void Snapshot();
    // The test itself changes the folder during the session.
    void ExpectChanges() { changesExpected_ = true; }
    // What the session changed since the snapshot, one line each.
    QStringList Written() const;

    // The working folder of the test now running, if any.
    static WorkDir* Current();

private:
    QString previous_;
    QTemporaryDir dir_;
    std::optional<FolderState> before_;
    bool changesExpected_ = false;
    WorkDir* outer_ = nullptr;
};

// Records message boxes and the end of the program while it lives.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QStringList messages;
    QList<QWidget*> messageParents;
    QList<int> endCodes;
};

// A program started the way main() starts it, with its windows.
std::unique_ptr<Program> StartProgram();

// A data folder with these records and the program on it: the working folder
// (WorkDir), the recorded boxes and end (Recorder) and the program, made in
// that order and ended in the other. A test class derives from it and calls
// Start in each test or in init(), Stop in cleanup().
class ProgramOnData {
public:
    ProgramOnData() = default;
    ~ProgramOnData() { Stop(); }
    ProgramOnData(const ProgramOnData&) = delete;
    ProgramOnData& operator=(const ProgramOnData&) = delete;

    // "fra_verb.dat" holds these bytes, then the program starts on it.
    void Start(const QByteArray& bytes);
    // No "fra_verb.dat" at all.
    void StartWithoutFile();
    void Stop();

    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<Recorder> rec;
    std::unique_ptr<Program> program;
};
// Shows one screen with the main screen hidden, as its menu button would.
tk::Screen* ShowAlone(Program& program, ScreenId id);

// One run of the whole program (rbk_driver, whose message boxes are answered
// at once and printed as "MSG <prompt>").
struct DriverRun {
    bool finished = false;  // false: it hung and was killed
    int exitCode = -1;
    QString out, err;
    QStringList OutLines() const;
};
// The driver's path (CTest passes it in RBK_DRIVER).
QString DriverPath();
// Runs the driver in `dir` with `args`, through `prefix` (a command that runs
// it, such as setpriv) if given; `env` adds or replaces variables.
DriverRun RunDriver(const QString& dir, const QStringList& args = {},
                    const QStringList& prefix = {}, const QStringList& env = {});

// QtTest's run of `test` with the program's arguments, where a first argument
// "--all-but NAME[,NAME...]" runs every test function but those named: a
// function that mostly waits runs as a CTest entry of its own, beside the
// rest of its program.
int RunTestsAllBut(QObject* test, int argc, char** argv);
