#include "support.h"

#include "cp932.h"
#include "verb_record.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

QByteArray Record(const QStringList& fields) {
    QByteArray rec(RECORD_BYTES, ' ');
    for (int k = 0; k < fields.size() && k < FIELD_COUNT; ++k) {
        QByteArray bytes;
        if (!EncodeCp932(fields[k], &bytes)) qFatal("no CP932 form for %s", qPrintable(fields[k]));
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

WorkDir::WorkDir() : previous_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) qFatal("cannot make a working folder");
}

WorkDir::~WorkDir() { QDir::setCurrent(previous_); }

void WorkDir::WriteData(const QByteArray& bytes) const {
    QFile f(FilePath(QString::fromLatin1(VERB_FILE_NAME)));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write data");
}

Recorder::Recorder() {
    tk::ResetEnding();
    tk::TestHooks().msgBox = [this](QWidget* parent, const QString& prompt) {
        messages << prompt;
        messageParents << parent;
    };
    tk::TestHooks().endProgram = [this](int code) { endCodes << code; };
}

Recorder::~Recorder() {
    tk::TestHooks() = tk::Hooks();
    tk::ResetEnding();
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        tk::RunPending();
    }
}

void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

tk::Screen* ShowAlone(Program& program, ScreenId id) {
    if (id != ScreenId::Main) program.Find(ScreenId::Main)->Hide();
    program.ShowScreen(id);
    Settle();
    return program.Find(id);
}

std::unique_ptr<Program> StartProgram() {
    SetUpApplication();
    auto program = std::make_unique<Program>();
    program->Start();
    Settle();
    return program;
}
