// SPDX-License-Identifier: GPL-2.0-or-later
#include "teacher/page_pdf.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QUrl>
#include <QWebEnginePage>

namespace teacher {

QMarginsF PageMargins(const QByteArray& html) {
    const qsizetype page = html.indexOf("@page");
    const qsizetype end = page < 0 ? -1 : html.indexOf('}', page);
    const qsizetype at = page < 0 ? -1 : html.indexOf("margin:", page);
    if (at < 0 || at > end)
        return {};
    const qsizetype stop = html.indexOf(';', at);
    QList<double> mm;
    for (const QByteArray& part : html.mid(at + 7, stop - at - 7).simplified().split(' ')) {
        bool ok = false;
        const double v = part.endsWith("mm") ? part.chopped(2).toDouble(&ok) : 0;
        if (!ok)
            return {};
        mm << v;
    }
    // CSS's shorthand: top, right, bottom, left, each missing one as its opposite.
    if (mm.isEmpty() || mm.size() > 4)
        return {};
    const double top = mm[0], right = mm.value(1, top), bottom = mm.value(2, top),
                 left = mm.value(3, right);
    return QMarginsF(left, top, right, bottom);
}

PagePdf::PagePdf(QObject* parent) : QObject(parent) {}

// Made at the first page: the web engine starts its processes with it, which
// a window without a lesson has no need of.
QWebEnginePage* PagePdf::Page() {
    if (page_)
        return page_;
    page_ = new QWebEnginePage(this);
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) {
            emit Failed(tr("ページを読み込めませんでした"));
            Done();
            return;
        }
        // The web engine's Chromium takes the margins it is given over the
        // page's own: it is given the page's.
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins_,
                                 QPageLayout::Millimeter);
        page_->printToPdf(
            [this](const QByteArray& pdf) {
                busy_ = false;
                // Only the newest page is shown.
                if (waiting_)
                    Start();
                else if (pdf.isEmpty())
                    emit Failed(tr("PDF を作れませんでした"));
                else
                    emit Made(pdf);
            },
            layout);
    });
    return page_;
}

void PagePdf::Make(const QByteArray& html) {
    next_ = html;
    waiting_ = true;
    if (!busy_)
        Start();
}

void PagePdf::Start() {
    busy_ = true;
    waiting_ = false;
    // From a file, not setHtml: a data URL holds at most 2 MB, a page of
    // many verbs is more.
    const QString path = folder_.filePath(QStringLiteral("handout.html"));
    QFile file(path);
    if (!folder_.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(next_) != next_.size() || !file.flush()) {
        emit Failed(tr("一時ファイル %1 に書けませんでした").arg(path));
        Done();
        return;
    }
    file.close();
    margins_ = PageMargins(next_);
    Page()->load(QUrl::fromLocalFile(path));
}

void PagePdf::Done() {
    busy_ = false;
    if (waiting_)
        Start();
}

}  // namespace teacher
