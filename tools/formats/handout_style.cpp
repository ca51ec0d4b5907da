// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/handout_parts.h"

namespace {

// A4 portrait. Chromium (131 on) draws @page margin boxes, so the page
// numbers and the title come from the page itself, whatever the browser's
// own header and footer setting. A verb is never split across pages; a form
// too long for its column wraps inside it rather than run past the margin.
// Every line of a verb has a fixed height, blank or written, so that the
// tables' rows line up and handout.cpp can tell a verb's height (VerbHeight).
// Black on white, greys dark enough for a black-and-white printer.
const char STYLE[] = R"(
@page {
  size: A4 portrait;
  margin: 12mm 11mm 13mm;
  @top-left { content: FILE_TITLE; font: 8pt "IPAPGothic", "IPAGothic", sans-serif; color: #333; }
  @bottom-center { content: counter(page) " / " counter(pages); font: 9pt "Liberation Serif", "DejaVu Serif", serif; }
}
html { font-family: "IPAPGothic", "IPAGothic", sans-serif; color: #000; background: #fff; }
body { margin: 0 auto; padding: 6mm 4mm; max-width: 188mm; }
:lang(fr), .fr { font-family: "Liberation Serif", "DejaVu Serif", serif; }
h1 { font-size: 13pt; line-height: 18pt; margin: 0 0 1mm; overflow-wrap: anywhere; }
h1 .fr { font-weight: normal; }
p.about { font-size: 9pt; line-height: 13pt; margin: 0 0 3mm; color: #222; }
.note { border: 1pt dashed #000; padding: 1mm 2mm; margin: 1.5mm 0; font-size: 8.5pt; break-inside: avoid; }
.note p { margin: 0.5mm 0; overflow-wrap: anywhere; }
.note .what { font-weight: bold; }
article.verb { break-inside: avoid; page-break-inside: avoid; border-top: 1.5pt solid #000; padding: 2mm 0 5mm; }
article.page { break-before: page; page-break-before: always; }
.title { display: flex; align-items: baseline; gap: 4mm; line-height: 22pt; }
h2 { margin: 0; font-size: 17pt; line-height: 22pt; font-weight: bold; overflow-wrap: anywhere; }
.gloss { font-family: "IPAPMincho", "IPAMincho", serif; font-size: 12pt; }
.record { margin-left: auto; font-size: 8pt; color: #555; white-space: nowrap; }
dl.head { display: flex; flex-wrap: wrap; gap: 0.5mm 7mm; margin: 1.5mm 0 2.5mm; font-size: 10.5pt; line-height: 15pt; }
dl.head div { display: flex; align-items: baseline; gap: 2mm; }
dl.head dt { font-size: 9.5pt; color: #222; }
dl.head dd { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }
.tenses { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); gap: 3mm 2.5mm; }
table.tense { width: 100%; table-layout: fixed; border-collapse: collapse; font-size: 11pt; }
table.compound { grid-column: span 2; }
caption { text-align: left; font-family: "IPAPGothic", "IPAGothic", sans-serif; font-size: 10.5pt; line-height: 15pt; font-weight: bold; border-bottom: 0.75pt solid #000; padding-bottom: 0.3mm; }
th, td { padding: 0.2mm 0; vertical-align: baseline; line-height: 16pt; height: 16pt; }
th { width: 2.1em; text-align: right; padding-right: 0.3em; font-weight: normal; font-style: italic; color: #222; }
table.que th { width: 4em; font-size: 9pt; }
table.imper th { width: 3.6em; font-size: 9pt; }
td { white-space: pre-wrap; overflow-wrap: anywhere; }
td.long { font-size: 10pt; }
td.longer { font-size: 9.5pt; }
td.longest { font-size: 9pt; }
td.blank { border-bottom: 0.6pt dotted #000; }
th.elided { padding-right: 0; }
tr.none th, tr.none td { color: #555; }
td.fault, dd.fault, h2.fault { text-decoration: underline dotted; }
h2.fault::after, dd.fault::after, td.fault::after { content: "\2009*"; font-weight: bold; font-style: normal; }
.cut::after { content: "…"; font-size: 70%; }
section.key { break-before: page; page-break-before: always; }
@media screen and (max-width: 150mm) {
  .tenses { grid-template-columns: repeat(2, minmax(0, 1fr)); }
}
@media print {
  body { padding: 0; max-width: none; }
}
)";

// A CSS string of any text, safe inside <style>: quotes, backslashes, angle
// brackets and controls as hexadecimal escapes.
QString CssString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\' || u == u'<' || u == u'>' || u == u'&' || u < 0x20 || u == 0x7f)
            out += u'\\' + QString::number(u, 16) + u' ';
        else
            out += c;
    }
    return out + u'"';
}

}  // namespace

QString handout::Style(const QString& title) {
    QString style = QString::fromUtf8(STYLE);
    style.replace(QStringLiteral("FILE_TITLE"), CssString(title));
    return style;
}
