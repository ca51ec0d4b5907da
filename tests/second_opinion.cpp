// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the second opinion (second_opinion_rules.h) over a verb list or every
// verb of verbiste's tables and prints each disagreement with what became of
// it. Exit status 1 when one is neither corrected nor recorded in our
// corrections file, or a "kept" row records nothing; 2 on an error.
//   second_opinion [--tables DIR] --project DIR (--all | LIST)
#include "second_opinion_rules.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// A command-line report: main reads the options, lets ReviewVerbs fill a Review, prints one line
// for each finding and each verb that was not built, and ends with a summary. Findings go to
// standard output, usage and errors to standard error. The exit status comes from the same Review,
// so the printed counts and the result agree.
void Out(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
}

const char* StatusName(Finding::Status s) {
    switch (s) {
        case Finding::Corrected:
            return "corrected";
        case Finding::Kept:
            return "kept";
        case Finding::Open:
            return "OPEN";
        case Finding::Stale:
            return "STALE";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString tables = QString::fromLatin1(VERBISTE_DIR), project, list;
    bool all = false;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--all")
            all = true;
        else if (a == u"--tables" && !args.isEmpty())
            tables = args.takeFirst();
        else if (a == u"--project" && !args.isEmpty())
            project = args.takeFirst();
        else
            list = a;
    }
    // The second test is true both when --all and a list are given and when neither is, so exactly
    // one of them must be present.
    if (project.isEmpty() || all == !list.isEmpty()) {
        std::fputs("usage: second_opinion [--tables DIR] --project DIR (--all | LIST)\n", stderr);
        return 2;
    }
    QStringList verbs;
    QString error;
    Review review;
    // With --all no list is read and verbs stays empty; ReviewVerbs then picks the verbs itself.
    if ((!all && !ReadNameList(list, &verbs, &error)) ||
        !ReviewVerbs(tables, project, verbs, all, &review, &error)) {
        std::fprintf(stderr, "second_opinion: %s\n", error.toUtf8().constData());
        return 2;
    }
    for (const Finding& f : review.findings) {
        // A stale finding is about a row of the corrections file and carries no forms to compare,
        // so it is printed with the row's key instead.
        if (f.status == Finding::Stale) {
            Out(f.verb + QStringLiteral(": STALE: kept \"") + f.key +
                QStringLiteral("\", but our form agrees with the rules\n"));
            continue;
        }
        QStringList rule;
        // The rules may accept several forms, such as paie and paye; all are shown, joined by
        // "or".
        for (const QByteArray& r : f.rule) rule << QString::fromUtf8(r);
        Out(f.verb + QStringLiteral(": ") + FieldName(f.field) + QStringLiteral(": verbiste \"") +
            QString::fromUtf8(f.verbiste) + QStringLiteral("\", ours \"") +
            QString::fromUtf8(f.ours) + QStringLiteral("\", the rules \"") +
            rule.join(QStringLiteral("\" or \"")) + QStringLiteral("\": ") +
            QLatin1String(StatusName(f.status)) + u'\n');
    }
    for (const QString& why : review.notBuilt) Out(QStringLiteral("not built: ") + why + u'\n');
    QStringList flagged;
    for (const Finding& f : review.findings) {
        // Each verb counts once however many of its forms disagree, and stale rows do not make a
        // verb flagged.
        if (f.status != Finding::Stale && !flagged.contains(f.verb))
            flagged << f.verb;
    }
    const QStringList kept = review.Verbs(Finding::Kept);
    const QStringList open = review.Verbs(Finding::Open);
    qsizetype corrected = 0;  // verbs whose every finding is corrected
    // The bool adds 0 or 1. A verb with one corrected and one kept form counts as kept only, but
    // one with kept and open forms is in both lists, so the three counts can add up to more than
    // the flagged verbs.
    for (const QString& v : flagged) corrected += !kept.contains(v) && !open.contains(v);
    Out(QStringLiteral("%1 verbs checked (%2 not built); %3 flagged: %4 corrected, %5 kept, "
                       "%6 open; forms: %7 corrected, %8 kept, %9 open; ")
            .arg(review.checked.size())
            .arg(review.notBuilt.size())
            .arg(flagged.size())
            .arg(corrected)
            .arg(kept.size())
            .arg(open.size())
            .arg(review.Count(Finding::Corrected))
            .arg(review.Count(Finding::Kept))
            .arg(review.Count(Finding::Open)) +
        QString::number(review.Count(Finding::Stale)) + QStringLiteral(" stale kept rows\n"));
    // Stale rows are looked for only with --all, so a run over a list fails only on open findings.
    return open.isEmpty() && review.Count(Finding::Stale) == 0 ? 0 : 1;
}
