// SPDX-License-Identifier: GPL-2.0-or-later
// The teacher's window's models: the verbs of a file (VerbList, one row a
// record, in real letters with its gloss), the search over them (VerbSearch,
// names with or without accents, typed in our notation or not, and glosses),
// and the lesson (Lesson, the chosen records in the chosen order).
#pragma once

#include "tools/words/near_names.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace teacher {

// A name as the search compares it, as the tool's near names do: lower case
// without accents, from real letters or our notation ("E^tre", "être",
// "etre" all give "etre").
using ::Folded;

class VerbList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RecordRole = Qt::UserRole + 1, NameRole, GlossRole };
    explicit VerbList(QObject* parent = nullptr);

    // A verb file's bytes; every record is a row (a last one held in part
    // too, filled out with spaces as the tool reads it).
    void SetBytes(const QByteArray& bytes);
    const QByteArray& Bytes() const { return bytes_; }
    // Adds one record of RECORD_BYTES bytes at the end; its 1-based number.
    qint64 Append(const QByteArray& record);
    // Record n's bytes (1-based), filled out with spaces.
    QByteArray Record(qint64 n) const;

    QString Name(int row) const { return verbs_[static_cast<size_t>(row)].name; }
    QString Gloss(int row) const { return verbs_[static_cast<size_t>(row)].gloss; }
    // The verb in our notation, as the record's name field holds it.
    QString Typed(int row) const { return verbs_[static_cast<size_t>(row)].typed; }
    const QString& FoldedName(int row) const { return verbs_[static_cast<size_t>(row)].folded; }
    // The row whose verb is `name` (real letters or our notation), or -1.
    int RowOf(const QString& name) const;
    // "aller 行く": the name and gloss as one line.
    QString Line(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Verb {
        QString name;    // real letters: "être"
        QString gloss;   // "である・ある"
        QString typed;   // our notation: "e^tre"
        QString folded;  // the search's key: "etre"
    };
    static Verb Decode(const char* record);
    QByteArray bytes_;
    std::vector<Verb> verbs_;
};

// The rows of a VerbList that a query finds, in the list's order: names that
// begin with it first, then names that hold it, then glosses that hold it.
class VerbSearch : public QAbstractListModel {
    Q_OBJECT
public:
    explicit VerbSearch(const VerbList* verbs, QObject* parent = nullptr);
    void SetQuery(const QString& query);
    // The VerbList row of search row `row`.
    int SourceRow(int row) const { return rows_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void Refill();
    const VerbList* verbs_;
    QString query_;
    std::vector<int> rows_;
};

// The lesson: record numbers of a VerbList, in the order the teacher set.
class Lesson : public QAbstractListModel {
    Q_OBJECT
public:
    explicit Lesson(const VerbList* verbs, QObject* parent = nullptr);
    void Add(qint64 record);
    void Remove(int row);
    // Moves row `row` one place up (-1) or down (+1); false at an end.
    bool Move(int row, int delta);
    void Clear();
    // The whole lesson at once (one change, however many records).
    void SetRecords(const QList<qint64>& records);
    const QList<qint64>& Records() const { return records_; }
    // The students' file: exactly the chosen records, in order.
    QByteArray FileBytes() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void Changed();

private:
    const VerbList* verbs_;
    QList<qint64> records_;
};

}  // namespace teacher
