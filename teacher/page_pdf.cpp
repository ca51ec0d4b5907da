// SPDX-License-Identifier: GPL-2.0-or-later
#include "teacher/page_pdf.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QUrl>
#include <QWebEnginePage>

namespace teacher {

PagePdf::PagePdf(QObject* parent) : QObject(parent), page_(new QWebEnginePage(this)) {
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) {
            emit Failed(tr("ページを読み込めませんでした"));
            Done();
            return;
        }
        // The page's own @page rule sets the size and margins; Chromium
        // takes them over these.
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                 QMarginsF(0, 0, 0, 0));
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
    page_->load(QUrl::fromLocalFile(path));
}

void PagePdf::Done() {
    busy_ = false;
    if (waiting_)
        Start();
}

}  // namespace teacher
