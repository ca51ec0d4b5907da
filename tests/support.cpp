// SPDX-License-Identifier: GPL-2.0-or-later
#include "support.h"

#include "data/cp932.h"
#include "data/verb_record.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace data;
using namespace drill;

// The record starts as RECORD_BYTES spaces and each field is laid over its own slot, so missing
// fields stay blank and entries past FIELD_COUNT are ignored. Text that CP932 cannot hold ends the
// test program.
QByteArray Record(const QStringList& fields) {
    QByteArray rec(RECORD_BYTES, ' ');
    for (int k = 0; k < fields.size() && k < FIELD_COUNT; ++k) {
        QByteArray bytes;
        if (!EncodeCp932(fields[k], &bytes))
            qFatal("no CP932 form for %s", qPrintable(fields[k]));
        // Exactly as many bytes are replaced as are put in, so the record never changes length: a
        // 4-byte field 2 overwrites bytes 40 to 43 and leaves 44 to 59 as spaces. The cut at
        // FIELD_BYTES counts bytes, not characters.
        rec.replace(k * FIELD_BYTES, std::min<qsizetype>(bytes.size(), FIELD_BYTES),
                    bytes.left(FIELD_BYTES));
    }
    return rec;
}

QByteArray NumberedRecord(const QString& name) {
    QStringList fields{name};
    for (int k = 1; k < FIELD_COUNT; ++k) fields << QStringLiteral("%1.%2").arg(name).arg(k);
    return Record(fields);
}

QByteArray EveryField(const QByteArray& field) {
    QByteArray rec;
    // leftJustified pads but does not cut, so `field` must be at most FIELD_BYTES long or every
    // later field moves out of place.
    for (int k = 0; k < FIELD_COUNT; ++k) rec += field.leftJustified(FIELD_BYTES, ' ');
    return rec;
}

QByteArray DamagedField() {
    // The length is given because the NUL would otherwise end the array early. "ab" is spelled in
    // hex because a hex escape has no length limit and would swallow the letters after \xfd.
    return QByteArray("\x80\xfd\x61\x62\0c\x81", 7);
}

QString DamagedText() {
    return QStringLiteral("\uFFFD\uFFFDab") + QChar(0) + QStringLiteral("c\uFFFD");
}

namespace {

// Two descriptions are compared as plain text, so whatever must count as a change has to appear in
// the string. WorkDir::Written also matches its beginning, "file size 0 ", so the order of kind
// and size matters there.
QString Describe(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat describes a link itself, not its target.
    if (::lstat(native.constData(), &st) != 0)
        return QStringLiteral("gone");
    QString kind = S_ISREG(st.st_mode)   ? QStringLiteral("file")
                   : S_ISDIR(st.st_mode) ? QStringLiteral("folder")
                   : S_ISLNK(st.st_mode) ? QStringLiteral("link")
                                         : QStringLiteral("special");
    // Access time is left out, since reading a file for its hash can change it. Nanoseconds are
    // padded to nine digits, so 5 ns reads ".000000005".
    QString d = QStringLiteral("%1 size %2 mode %3 mtime %4.%5")
                    .arg(kind)
                    .arg(st.st_size)
                    .arg(st.st_mode & 07777, 4, 8, QChar(u'0'))
                    .arg(st.st_mtim.tv_sec)
                    .arg(st.st_mtim.tv_nsec, 9, 10, QChar(u'0'));
    if (S_ISLNK(st.st_mode))
        d += QStringLiteral(" to ") + QFile::symLinkTarget(path);
    // A large file (a sparse one standing for a huge data file) is told by
    // its blocks, not read: its size and time already show a write.
    if (S_ISREG(st.st_mode) && st.st_size > (qint64(64) << 20)) {
        d += QStringLiteral(" blocks %1").arg(st.st_blocks);
    } else if (S_ISREG(st.st_mode)) {
        QFile f(path);
        QCryptographicHash sha(QCryptographicHash::Sha256);
        if (f.open(QIODevice::ReadOnly) && sha.addData(&f))
            d += QStringLiteral(" sha256 ") + QString::fromLatin1(sha.result().toHex());
        else
            d += QStringLiteral(" unreadable");
    }
    return d;
}

// Fresh, empty HOME and XDG_RUNTIME_DIR, set before main() so that Qt and
// fontconfig see them from the start; processes the tests start inherit them.
struct TestFolders {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/rbk-home-XXXXXX")};
    QTemporaryDir runtime{QDir::tempPath() + QStringLiteral("/rbk-runtime-XXXXXX")};
    TestFolders() {
        if (!home.isValid() || !runtime.isValid()) {
            std::fprintf(stderr, "cannot make a test HOME\n");
            std::exit(1);
        }
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // Any of these, if set, would take precedence over the defaults under HOME and send files
        // outside the folder being watched.
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
    }
};
// Built before main() with this file's other globals, so TestHome and TestRuntimeDir must not be
// called from another file's static initialisers.
const TestFolders testFolders;

// It has no "." entry, so it is to be compared with Contents, not with FolderState::Of, whose "."
// would show as having appeared.
const FolderState& EmptyState() {
    static const FolderState empty = [] {
        FolderState s;
        s.exists = true;
        return s;
    }();
    return empty;
}

// A folder's contents, without the folder's own entry.
FolderState Contents(const QString& path) {
    FolderState s = FolderState::Of(path);
    s.entries.remove(QStringLiteral("."));
    return s;
}

// The innermost living WorkDir, not owned. Each one remembers the one before it in outer_, so they
// must be destroyed in reverse order of creation.
WorkDir* current = nullptr;

}  // namespace

FolderState FolderState::Of(const QString& path) {
    FolderState s;
    // A missing path, a plain file or a link to a folder gives exists = false and no entries.
    s.exists = QFileInfo(path).isDir() && !QFileInfo(path).isSymLink();
    if (!s.exists)
        return s;
    const QDir root(path);
    s.entries.insert(QStringLiteral("."), Describe(path));
    // Hidden brings in dot files, and System brings in broken links, sockets and pipes, which the
    // listing would otherwise pass over.
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        s.entries.insert(root.relativeFilePath(entry), Describe(entry));
    }
    return s;
}

// The first pass finds what was removed or changed, the second what is new. One new file "a/b"
// usually gives two lines, since folder "a" gets a new modification time as well.
QStringList FolderState::Diff(const FolderState& after) const {
    QStringList d;
    if (exists != after.exists)
        d << (after.exists ? QStringLiteral("the folder appeared")
                           : QStringLiteral("the folder went"));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!after.entries.contains(it.key()))
            d << QStringLiteral("%1 removed (was %2)").arg(it.key(), it.value());
        else if (after.entries.value(it.key()) != it.value())
            d << QStringLiteral("%1 changed: %2 -> %3")
                     .arg(it.key(), it.value(), after.entries.value(it.key()));
    }
    for (auto it = after.entries.cbegin(); it != after.entries.cend(); ++it)
        if (!entries.contains(it.key()))
            d << QStringLiteral("%1 appeared: %2").arg(it.key(), it.value());
    return d;
}

QString TestHome() {
    return testFolders.home.path();
}
QString TestRuntimeDir() {
    return testFolders.runtime.path();
}

WorkDir::WorkDir() : previous_(QDir::currentPath()), outer_(current) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        qFatal("cannot make a working folder");
    current = this;
}

// The body runs while the folder still exists; dir_ removes it afterwards. The HOME and runtime
// folder checks do not depend on a snapshot or on ExpectChanges.
WorkDir::~WorkDir() {
    QDir::setCurrent(previous_);
    current = outer_;
    QStringList written = Written();
    for (const QString& line : EmptyState().Diff(Contents(TestHome())))
        written << QStringLiteral("HOME: ") + line;
    for (const QString& line : EmptyState().Diff(Contents(TestRuntimeDir())))
        written << QStringLiteral("XDG_RUNTIME_DIR: ") + line;
    if (!written.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("the session wrote:\n  ") +
                                written.join(QStringLiteral("\n  "))),
                     __FILE__, __LINE__);
}

WorkDir* WorkDir::Current() {
    return current;
}

// The inner block closes the file before the snapshot, so its final size, time and bytes are what
// gets recorded.
void WorkDir::WriteData(const QByteArray& bytes) {
    {
        QFile f(FilePath(QString::fromLatin1(VERB_FILE_NAME)));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write data");
    }
    Snapshot();
}

void WorkDir::Snapshot() {
    before_ = FolderState::Of(Path());
}

// Without a snapshot, or after ExpectChanges, there is nothing to compare and the list is empty.
QStringList WorkDir::Written() const {
    if (!before_ || changesExpected_)
        return {};
    FolderState after = FolderState::Of(Path());
    const QString data = QString::fromLatin1(VERB_FILE_NAME);
    // Opening creates an absent data file empty; that changes the folder too.
    if (!before_->entries.contains(data) &&
        after.entries.value(data).startsWith(QStringLiteral("file size 0 "))) {
        after.entries.remove(data);
        // Creating the file also touched the folder's own time, so the old "." entry is put back.
        // Other new files are still reported under their own names, and so is a data file that is
        // not empty.
        after.entries.insert(QStringLiteral("."), before_->entries.value(QStringLiteral(".")));
    }
    return before_->Diff(after);
}

Recorder::Recorder() {
    tk::ResetEnding();
    // The hooks hold `this`, so the recorder must outlive anything that may still call them.
    tk::TestHooks().msgBox = [this](QWidget* parent, const QString& prompt) {
        messages << prompt;
        messageParents << parent;
    };
    tk::TestHooks().endProgram = [this](int code) { endCodes << code; };
}

Recorder::~Recorder() {
    // This clears the hooks instead of restoring earlier ones, so only one Recorder should live at
    // a time.
    tk::TestHooks() = tk::Hooks();
    tk::ResetEnding();
}

tk::Screen* ShowAlone(Program& program, ScreenId id) {
    if (id != ScreenId::Main)
        program.Find(ScreenId::Main)->Hide();
    program.ShowScreen(id);
    Settle();
    return program.Find(id);
}

std::unique_ptr<Program> StartProgram() {
    // The session starts here: whatever the test has made is the fixture.
    if (WorkDir::Current())
        WorkDir::Current()->Snapshot();
    SetUpApplication();
    auto program = std::make_unique<Program>();
    program->Start();
    Settle();
    return program;
}

void ProgramOnData::Start(const QByteArray& bytes) {
    // The old WorkDir must go before the new one is made. Assigning over it would run its
    // destructor last, resetting the working directory and `current` after the new one had set
    // them.
    Stop();
    dir = std::make_unique<WorkDir>();
    dir->WriteData(bytes);
    rec = std::make_unique<Recorder>();
    program = StartProgram();
}

void ProgramOnData::StartWithoutFile() {
    Stop();
    dir = std::make_unique<WorkDir>();
    rec = std::make_unique<Recorder>();
    program = StartProgram();
}

// The program goes first, while its boxes are still recorded and before the folder is checked, so
// what it writes on closing counts. Calling it twice is harmless, as reset on an empty pointer
// does nothing.
void ProgramOnData::Stop() {
    program.reset();
    rec.reset();
    dir.reset();
}

QStringList DriverRun::OutLines() const {
    QStringList lines = out.split(u'\n');
    // Only the piece after the final newline is dropped: "a\n\n" gives "a" and one empty line, and
    // no output gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString DriverPath() {
    return QString::fromLocal8Bit(qgetenv("RBK_DRIVER"));
}

DriverRun RunDriver(const QString& dir, const QStringList& args, const QStringList& prefix,
                    const QStringList& env) {
    QProcess proc;
    proc.setWorkingDirectory(dir);
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Only the first "=" separates, so "A=b=c" sets A to "b=c". These come last and can replace
    // even QT_QPA_PLATFORM.
    for (const QString& kv : env) e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
    proc.setProcessEnvironment(e);
    QStringList command = prefix;
    command << DriverPath() << args;
    // The first word of the prefix, or the driver itself without one, is the program; the rest are
    // its arguments.
    proc.start(command.first(), command.mid(1));
    DriverRun run;
    // A command that cannot start returns the defaults: finished false, exit code -1, no output.
    if (!proc.waitForStarted(10000))
        return run;
    // Generous for a sanitizer build on a busy machine; a hang is far longer.
    run.finished = proc.waitForFinished(60000);
    if (!run.finished)
        proc.kill(), proc.waitForFinished();
    // A crash also gives -1, but with finished true, which tells it from a hang.
    run.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    run.out = QString::fromUtf8(proc.readAllStandardOutput());
    run.err = QString::fromUtf8(proc.readAllStandardError());
    return run;
}

int RunTestsAllBut(QObject* test, int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 3 || args[1] != u"--all-but")
        return QTest::qExec(test, argc, argv);
    const QStringList but = args[2].split(u',');
    args.remove(1, 2);
    // QtTest's own rule: a test function is a private slot, not a data
    // function, nor one of the four it calls around the others.
    const QStringList around{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    const QMetaObject* meta = test->metaObject();
    QStringList found;
    QStringList names;
    // Starting at methodOffset leaves out the slots inherited from QObject and other base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        const QString name = QString::fromLatin1(m.name());
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private ||
            name.endsWith(u"_data") || around.contains(name))
            continue;
        if (but.contains(name))
            found << name;
        else
            names << name;
    }
    // A misspelt or renamed function would otherwise be left out of nothing unnoticed, so an
    // unknown name fails the run.
    for (const QString& name : but) {
        if (!found.contains(name)) {
            std::fprintf(stderr, "--all-but %s: no such test function\n", qPrintable(name));
            return 1;
        }
    }
    // QtTest runs just the functions named to it. With slots a, b and c, "prog --all-but b -v2"
    // becomes "prog a c -v2".
    return QTest::qExec(test, args.mid(0, 1) + names + args.mid(1));
}
