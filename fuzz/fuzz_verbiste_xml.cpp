// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as verbiste's two tables: the first two bytes give the
// length of the verb list, the rest is the conjugation table. Reading never
// fails without saying where, the tables agree with themselves, and building
// a record from them either gives one whole record or says why not.
#include "fuzz_check.h"
#include "second_opinion_rules.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"

#include <QBuffer>

#include <cstdint>

using namespace data;

namespace {

bool Read(const QByteArray& bytes, const char* name,
          bool (*reader)(QIODevice&, const QString&, VerbTables*, QString*), VerbTables* tables) {
    QByteArray copy = bytes;
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    QString error;
    const bool ok = reader(in, QString::fromLatin1(name), tables, &error);
    FUZZ_REQUIRE(ok || error.startsWith(QLatin1String(name)));
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const size_t split = std::min<size_t>(size - 2, data[0] | (data[1] << 8));
    const auto* rest = reinterpret_cast<const char*>(data + 2);
    const QByteArray verbs(rest, static_cast<qsizetype>(split));
    const QByteArray conjugations(rest + split, static_cast<qsizetype>(size - 2 - split));

    VerbTables tables;
    Read(verbs, "verbs-fr.xml", ReadVerbList, &tables);
    Read(conjugations, "conjugation-fr.xml", ReadTemplates, &tables);
    // Every infinitive listed once, each with its template.
    FUZZ_REQUIRE(tables.infinitives.size() == tables.templateOf.size());
    for (const QString& infinitive : tables.infinitives)
        FUZZ_REQUIRE(tables.templateOf.contains(infinitive));

    // Our spelling rule and the second opinion take any tables too.
    TraditionalSpelling(&tables);
    const ProjectData project;
    const SecondOpinion opinion(tables, project);
    for (qsizetype i = 0; i < tables.infinitives.size() && i < 16; ++i) {
        (void)opinion.Conjugate(tables.infinitives[i]);
        QByteArray record;
        QString error;
        if (BuildRecord(tables, project, tables.infinitives[i], true, &record, &error))
            FUZZ_REQUIRE(record.size() == RECORD_BYTES);
        else
            FUZZ_REQUIRE(!error.isEmpty());
    }
    return 0;
}
