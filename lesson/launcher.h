// SPDX-License-Identifier: GPL-2.0-or-later
// The lesson launcher: runs the drill on a teacher's lesson file. The drill
// reads "fra_verb.dat" in its working directory and nothing else, so the
// launcher makes it a folder of its own whose "fra_verb.dat" is a link to the
// lesson, held open read-only: the link names /proc/self/fd/N, the lesson's
// descriptor, which the drill inherits. What the drill reads is then exactly
// the file the launcher checked, never a copy, and a link the drill cannot
// follow is one it refuses, never one it creates a file through. The folder
// goes when the drill ends, or when the launcher is asked to end.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace lesson {

class LessonWords {
    Q_DECLARE_TR_FUNCTIONS(lesson::LessonWords)

public:
    static QString Missing(const QString& file);
    static QString CannotOpen(const QString& file, const QString& cause);
    static QString Empty(const QString& file);
    static QString TooLarge(const QString& file, qint64 records, qint64 most);
    static QString NoFile();
    static QString OneFileOnly();
    static QString CannotMakeFolder(const QString& folder, const QString& cause);
    static QString CannotStartDrill(const QString& program, const QString& cause);
    static QString Usage();
};

// The lesson, open read-only (or why it cannot be used, in the student's words).
struct OpenedLesson {
    int fd = -1;
    QString problem;
};
// Opens a lesson by the name given (bytes as given). Only a regular file is
// opened; a FIFO or a device is looked at, never opened.
OpenedLesson OpenLesson(const QByteArray& path);

// The drill's working folder: made with the link, removed by Remove() or
// when it goes.
class LessonFolder {
public:
    LessonFolder() = default;
    ~LessonFolder() { Remove(); }
    LessonFolder(const LessonFolder&) = delete;
    LessonFolder& operator=(const LessonFolder&) = delete;

    // Makes a fresh folder in `parent` holding "fra_verb.dat" -> /proc/self/fd/`fd`;
    // the reason in the student's words if it cannot.
    std::optional<QString> Make(const QByteArray& parent, int fd);
    void Remove();
    const QByteArray& Path() const { return path_; }

private:
    QByteArray path_;
};

// Where the folder is made: XDG_RUNTIME_DIR (the user's own, emptied when the
// session ends), else TMPDIR, else /tmp.
QByteArray FolderParent();

// The drill program beside the running launcher.
QByteArray DrillBeside();

// Runs `program` (no arguments, as the drill takes none) in `folder` and
// waits for it; SIGINT, SIGTERM and SIGHUP sent to the launcher meanwhile go
// on to it. Returns its exit status (128 + the signal that ended it), or the
// reason it could not start in the student's words.
struct DrillRun {
    int status = -1;
    QString problem;
};
DrillRun RunDrill(const QByteArray& program, const QByteArray& folder);

// The whole launcher: `args` are the command line after the program's name.
// A problem goes to standard error and to `report` (a message box the student
// sees); the status is then 1 (2 for a wrong command line).
int Launch(const QList<QByteArray>& args, const QByteArray& drill,
           const std::function<void(const QString&)>& report);

// Shows `text` in a message box captioned with the program's title, making
// the application first if there is none yet.
void ShowProblem(const QString& text);

}  // namespace lesson
