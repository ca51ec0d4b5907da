// SPDX-License-Identifier: GPL-2.0-or-later
#include "helpers.h"

#include "toolkit/toolkit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <utility>

// Support code for the tests: fixture files that end the program through qFatal when they fail,
// simulated typing, and a clock whose times move only in Wait.
QString Padded(const QString& text) {
    return text.leftJustified(20, u' ');
}

QString Bracketed(const QString& text) {
    return u'[' + text + u']';
}

bool InCi() {
    return qgetenv("CI") == "true";
}

void Settle() {
    // One turn may post events or defer handlers for the next, so a few rounds are run.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        tk::RunPending();
    }
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // flush brings out errors that buffered writing would hide.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        qFatal("cannot read %s", qPrintable(path));
    return bytes;
}

void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ScriptedClock::Wait(double seconds) {
    // The handler is cleared before it is called, so a wait from inside it does not run it again.
    if (onWait)
        std::exchange(onWait, nullptr)();
    wall += seconds;
    mono += seconds;
    if (!stepped && mono >= stepAt) {
        stepped = true;
        wall += stepBy;
    }
    // At 86399.5, a wait of 1 second gives 86400.5, which becomes 0.5.
    if (wall >= drill::SECONDS_PER_DAY)
        wall -= drill::SECONDS_PER_DAY;  // midnight
    if (wall < 0)
        wall += drill::SECONDS_PER_DAY;  // set back over midnight
}
