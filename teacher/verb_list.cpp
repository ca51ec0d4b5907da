// SPDX-License-Identifier: GPL-2.0-or-later
#include "teacher/verb_list.h"

#include "data/verb_record.h"
#include "tools/formats/handout.h"
#include "tools/formats/records.h"
#include "tools/words/near_names.h"

namespace teacher {

// Three list models work together here: VerbList cuts a byte array into fixed-size records and
// keeps one decoded Verb for each, VerbSearch keeps row indexes into that list, and Lesson keeps
// 1-based record numbers of it. Both followers hold a plain pointer to the VerbList, so it has to
// outlive their use of it. A reset of the list refills the search and empties the lesson, while an
// appended record only refills the search, because the numbers already in the lesson stay valid.
VerbList::VerbList(QObject* parent) : QAbstractListModel(parent) {}

// The verb and its gloss share one text field. The gloss is cut off by the length of the verb, so
// VerbOfName has to return a leading part of the field unchanged.
VerbList::Verb VerbList::Decode(const char* record) {
    const QString field = data::FieldText(record).trimmed();
    Verb v;
    v.typed = VerbOfName(field);
    v.gloss = field.mid(v.typed.size()).trimmed();
    v.name = PrintedLetters(v.typed);
    v.folded = Folded(v.name);
    return v;
}

void VerbList::SetBytes(const QByteArray& bytes) {
    beginResetModel();
    bytes_ = bytes;
    verbs_.clear();
    const qint64 count = data::RecordCount(bytes_.size());
    verbs_.reserve(static_cast<size_t>(count));
    // Row i holds record i + 1; Append, RecordRole and Lesson rely on this offset.
    for (qint64 n = 1; n <= count; ++n) verbs_.push_back(Decode(Record(n).constData()));
    endResetModel();
}

QByteArray VerbList::Record(qint64 n) const {
    return field_text::RecordBytes(bytes_, n);
}

qint64 VerbList::Append(const QByteArray& record) {
    // A last record held in part is filled out first, so the new one stays whole.
    const qint64 count = static_cast<qint64>(verbs_.size());
    // leftJustified only pads here, so whole records stay as they are, and an empty list has width
    // 0 and gains nothing.
    bytes_ = bytes_.leftJustified(count * data::RECORD_BYTES, ' ');
    beginInsertRows(QModelIndex(), static_cast<int>(count), static_cast<int>(count));
    // The last argument cuts a longer record, so exactly RECORD_BYTES are added and the next
    // record starts at the right offset.
    bytes_ += record.leftJustified(data::RECORD_BYTES, ' ', true);
    verbs_.push_back(Decode(Record(count + 1).constData()));
    endInsertRows();
    return count + 1;
}

// The comparison is exact once the name is in real letters, accents included; of two records with
// the same verb the first row wins.
int VerbList::RowOf(const QString& name) const {
    const QString real = RealLetters(name);
    for (size_t i = 0; i < verbs_.size(); ++i)
        if (verbs_[i].name == real)
            return static_cast<int>(i);
    return -1;
}

QString VerbList::Line(int row) const {
    const Verb& v = verbs_[static_cast<size_t>(row)];
    return v.gloss.isEmpty() ? v.name : v.name + QStringLiteral("　") + v.gloss;
}

int VerbList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(verbs_.size());
}

QVariant VerbList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return Line(index.row());
        case RecordRole:
            return qint64(index.row()) + 1;
        case NameRole:
            return Name(index.row());
        case GlossRole:
            return Gloss(index.row());
        default:
            return {};
    }
}

VerbSearch::VerbSearch(const VerbList* verbs, QObject* parent)
    : QAbstractListModel(parent), verbs_(verbs) {
    connect(verbs, &QAbstractItemModel::modelReset, this, &VerbSearch::Refill);
    connect(verbs, &QAbstractItemModel::rowsInserted, this, &VerbSearch::Refill);
    Refill();
}

void VerbSearch::SetQuery(const QString& query) {
    // A model reset makes views drop their selection, so an unchanged query must not cause one.
    if (query == query_)
        return;
    query_ = query;
    Refill();
}

void VerbSearch::Refill() {
    beginResetModel();
    rows_.clear();
    const int count = verbs_->rowCount();
    // The unfolded text is kept for the glosses, which are compared as written apart from case;
    // only names have a folded form.
    const QString raw = query_.simplified();
    if (raw.isEmpty()) {
        rows_.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) rows_[static_cast<size_t>(i)] = i;
    } else {
        const QString key = Folded(raw);
        // A row goes into the first group it fits, so none appears twice. For "et", être (folded
        // "etre") goes straight into rows_, while jeter waits in holding and comes after it even
        // if its record is earlier.
        std::vector<int> holding, glossed;
        for (int i = 0; i < count; ++i) {
            const QString& name = verbs_->FoldedName(i);
            if (name.startsWith(key))
                rows_.push_back(i);
            else if (name.contains(key))
                holding.push_back(i);
            else if (verbs_->Gloss(i).contains(raw, Qt::CaseInsensitive))
                glossed.push_back(i);
        }
        rows_.insert(rows_.end(), holding.begin(), holding.end());
        rows_.insert(rows_.end(), glossed.begin(), glossed.end());
    }
    endResetModel();
}

int VerbSearch::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant VerbSearch::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The role is passed on with the list's own row, so RecordRole gives the record number and not
    // the place in the search.
    return verbs_->data(verbs_->index(SourceRow(index.row())), role);
}

Lesson::Lesson(const VerbList* verbs, QObject* parent) : QAbstractListModel(parent), verbs_(verbs) {
    // After a reset the old numbers would point at other verbs.
    connect(verbs, &QAbstractItemModel::modelReset, this, &Lesson::Clear);
}

void Lesson::Add(qint64 record) {
    const int row = static_cast<int>(records_.size());
    beginInsertRows(QModelIndex(), row, row);
    records_ << record;
    endInsertRows();
    emit Changed();
}

void Lesson::Remove(int row) {
    if (row < 0 || row >= records_.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    records_.removeAt(row);
    endRemoveRows();
    emit Changed();
}

bool Lesson::Move(int row, int delta) {
    const int to = row + delta;
    // Both ends are checked before beginMoveRows, so a refused move sends no signal. Moving row 2
    // down gives to = 3 and destination 4; moving it up gives 1 for both.
    if (row < 0 || row >= records_.size() || to < 0 || to >= records_.size())
        return false;
    // Qt names the destination as the row the moved one goes before.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), delta > 0 ? to + 1 : to);
    records_.move(row, to);
    endMoveRows();
    emit Changed();
    return true;
}

void Lesson::Clear() {
    SetRecords({});
}

void Lesson::SetRecords(const QList<qint64>& records) {
    beginResetModel();
    records_ = records;
    endResetModel();
    emit Changed();
}

QByteArray Lesson::FileBytes() const {
    QByteArray bytes;
    bytes.reserve(records_.size() * data::RECORD_BYTES);
    for (qint64 n : records_) bytes += verbs_->Record(n);
    return bytes;
}

int Lesson::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

QVariant Lesson::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qint64 n = records_[index.row()];
    if (role == VerbList::RecordRole)
        return n;
    // The number shown is the place in the lesson, while n - 1 is the verb's row in the list. The
    // line is put in last, so a "%1" inside a gloss is not replaced.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return QStringLiteral("%1. %2")
            .arg(index.row() + 1)
            .arg(verbs_->Line(static_cast<int>(n - 1)));
    return {};
}

}  // namespace teacher
