// What the tests share: a temporary working folder with a small
// "fra_verb.dat", records built from text, and hooks that record the
// program's message boxes and its end instead of showing and exiting.
#pragma once

#include "program.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// One record of the data file: field k of `fields` (missing ones blank),
// each encoded as CP932 and filled out with spaces to 20 bytes.
QByteArray Record(const QStringList& fields);
// A record whose every field names its verb and slot ("aimer", "aimer.1", ...).
QByteArray NumberedRecord(const QString& name);

// A fresh temporary folder made the working directory for the test's life.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    // Writes "fra_verb.dat" with these bytes.
    void WriteData(const QByteArray& bytes) const;

private:
    QString previous_;
    QTemporaryDir dir_;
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

// Runs deferred handlers and posted events, as the event loop would between
// two of the learner's actions.
void Settle();

// Types text into a widget key by key, letters outside ASCII included (as an
// input method or a compose key would send them).
void TypeText(QWidget* w, const QString& text);

// A program started the way main() starts it, with its windows.
std::unique_ptr<Program> StartProgram();
// Shows one screen with the main screen hidden, as its menu button would.
tk::Screen* ShowAlone(Program& program, ScreenId id);
