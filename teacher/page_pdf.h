// SPDX-License-Identifier: GPL-2.0-or-later
// The handout page `print` writes, made into A4 PDF pages by a web engine
// (Qt WebEngine, Chromium's: the page is laid out with CSS for it), its text
// kept as text. The preview shows these pages and printing sends them, so the
// teacher sees and prints the one layout the tool writes.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

class QWebEnginePage;

namespace teacher {

// The margins, in millimetres, of the page's own @page rule ("margin: 12mm
// 11mm 13mm"); none when it names none in millimetres.
QMarginsF PageMargins(const QByteArray& html);

class PagePdf : public QObject {
    Q_OBJECT
public:
    explicit PagePdf(QObject* parent = nullptr);
    // Makes the PDF of an HTML page; a page given while one is being made
    // is made after it, and only the newest of those.
    void Make(const QByteArray& html);
    bool Busy() const { return busy_; }

signals:
    void Made(const QByteArray& pdf);
    void Failed(const QString& why);

private:
    void Start();
    void Done();
    QWebEnginePage* Page();
    QWebEnginePage* page_ = nullptr;
    QTemporaryDir folder_;
    QByteArray next_;
    QMarginsF margins_;
    bool waiting_ = false;
    bool busy_ = false;
};

}  // namespace teacher
