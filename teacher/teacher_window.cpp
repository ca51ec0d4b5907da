// SPDX-License-Identifier: GPL-2.0-or-later
#include "teacher/teacher_window.h"

#include "data/verb_record.h"
#include "teacher/page_pdf.h"
#include "teacher/verb_list.h"
#include "tools/cli/commands.h"
#include "tools/formats/check.h"
#include "tools/formats/handout.h"
#include "tools/formats/handout_parts.h"
#include "tools/formats/records.h"
#include "tools/io/file_io.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/words/near_names.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

using namespace data;

namespace teacher {

namespace {

// A button for an action: its text, its keys and its state follow the action's.
QPushButton* ButtonFor(QAction* action, QWidget* parent) {
    // A disabled action ignores trigger(), and a click goes through it, so the button can't run a
    // command that the menu refuses.
    auto* button = new QPushButton(action->text(), parent);
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // QAction::changed comes for a change of any property, and the enabled state is what is
    // copied. Naming the button as the context ends this connection when the button is destroyed,
    // so the captured pointer is not used after that.
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

// The drill's colours (toolkit/widgets.cpp): its windows light green, its
// captions on light yellow.
const QColor DRILL_GREEN(128, 255, 128);
const QColor DRILL_YELLOW(255, 255, 128);

// A pane's heading, as the drill's captions look.
QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // A QLabel doesn't fill its own background by default; without this the yellow set below would
    // not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, DRILL_YELLOW);
    // The text colour is fixed along with the background, since a desktop theme with light text
    // would be hard to read on light yellow.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setMargin(3);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// For verb text set into the HTML of ShowForms: a "<" or "&" in a record then shows as that
// character instead of being read as markup.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

}  // namespace

// Needs the application object to exist, as it is the parent of both translators. The result
// depends on the tool's own words alone: when Qt's are missing the function goes on. Qt asks the
// translator installed last first, so the tool's words come before Qt's.
bool InstallJapaneseWords() {
    // Qt's own dialogs (files, printing, questions) in Japanese too, where
    // Qt's translations are installed (qt6-translations-l10n).
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(QStringLiteral("qtbase_ja"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(qt))
        delete qt;
    // Owned by the application, which outlives every message.
    auto* words = new QTranslator(QCoreApplication::instance());
    if (words->load(QStringLiteral(":/i18n/ronberika-verbs_ja.qm")) &&
        QCoreApplication::installTranslator(words))
        return true;
    delete words;
    return false;
}

// The verb list is made first because the search and the lesson are built on it. BuildActions must
// run before BuildWidgets, which makes buttons from the actions, and the lesson's signal is
// connected after both because LessonChanged uses the actions, the findings list and the page
// timer.
TeacherWindow::TeacherWindow(const QString& projectDir, QWidget* parent)
    : QMainWindow(parent),
      projectDir_(projectDir),
      tablesDir_(QString::fromLatin1(VERBISTE_DIR)),
      verbs_(new VerbList(this)),
      search_(new VerbSearch(verbs_, this)),
      lesson_(new Lesson(verbs_, this)),
      pagePdf_(new PagePdf(this)) {
    setWindowTitle(tr("ロンベリカ 教師用"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, DRILL_GREEN);
    setPalette(palette);
    BuildActions();
    BuildWidgets();
    connect(lesson_, &Lesson::Changed, this, &TeacherWindow::LessonChanged);
    connect(pagePdf_, &PagePdf::Made, this, &TeacherWindow::PageDone);
    // A failure leaves pdf_ holding the last page that did succeed, so this flag is what tells
    // WaitForPage that those bytes are not the page asked for.
    connect(pagePdf_, &PagePdf::Failed, this, [this](const QString& why) {
        pageFailed_ = true;
        Say(why);
    });
    // Called once by hand to set the state of an empty lesson: save, print and export disabled,
    // the "no verbs" line in the findings, and the page timer started.
    LessonChanged();
}

TeacherWindow::~TeacherWindow() = default;

// Builds three panes side by side and then connects them. The views are given their models here,
// so the models must exist, and so must the actions that ButtonFor takes.
void TeacherWindow::BuildWidgets() {
    auto* splitter = new QSplitter(this);

    // The verbs of the file and the search over them.
    auto* verbsPane = new QWidget(splitter);
    auto* verbsLayout = new QVBoxLayout(verbsPane);
    auto* searchLabel = Heading(tr("動詞を探す(&S)"), verbsPane);
    searchBox_ = new QLineEdit(verbsPane);
    searchBox_->setObjectName(QStringLiteral("search"));
    searchBox_->setPlaceholderText(tr("être / etre / e^tre / 行く"));
    searchBox_->setAccessibleName(tr("動詞を探す"));
    searchBox_->setClearButtonEnabled(true);
    // The buddy is where the "&S" in the heading sends the focus; the other headings with an "&"
    // letter work in the same way.
    searchLabel->setBuddy(searchBox_);
    found_ = new QListView(verbsPane);
    found_->setObjectName(QStringLiteral("found"));
    found_->setModel(search_);
    found_->setUniformItemSizes(true);
    found_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    found_->setAccessibleName(tr("見つかった動詞"));
    verbsLayout->addWidget(searchLabel);
    verbsLayout->addWidget(searchBox_);
    verbsLayout->addWidget(found_, 1);
    auto* addRow = new QHBoxLayout;
    auto* newLabel = Heading(tr("ファイルにない動詞(&V)"), verbsPane);
    newVerb_ = new QLineEdit(verbsPane);
    newVerb_->setObjectName(QStringLiteral("newVerb"));
    newVerb_->setAccessibleName(tr("verbiste から加える動詞"));
    newVerb_->setPlaceholderText(tr("不定詞"));
    newLabel->setBuddy(newVerb_);
    verbsLayout->addWidget(newLabel);
    verbsLayout->addLayout(addRow);
    addRow->addWidget(newVerb_, 1);
    addRow->addWidget(ButtonFor(fromVerbiste_, verbsPane));
    // Index 3 puts the add button under the list it acts on: the heading, search box and list are
    // 0, 1 and 2, and the heading for a new verb moves from 3 to 4.
    verbsLayout->insertWidget(3, ButtonFor(add_, verbsPane));

    // The lesson and check's findings on it.
    auto* lessonPane = new QWidget(splitter);
    auto* lessonLayout = new QVBoxLayout(lessonPane);
    auto* lessonLabel = Heading(tr("レッスン(&L)"), lessonPane);
    lessonView_ = new QListView(lessonPane);
    lessonView_->setObjectName(QStringLiteral("lesson"));
    lessonView_->setModel(lesson_);
    lessonView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lessonView_->setAccessibleName(tr("レッスンの動詞"));
    lessonLabel->setBuddy(lessonView_);
    lessonLayout->addWidget(lessonLabel);
    lessonLayout->addWidget(lessonView_, 2);
    auto* lessonButtons = new QHBoxLayout;
    lessonLayout->addLayout(lessonButtons);
    for (QAction* a : {remove_, up_, down_}) lessonButtons->addWidget(ButtonFor(a, lessonPane));
    auto* findingsLabel = Heading(tr("チェック(&K)"), lessonPane);
    findings_ = new QListWidget(lessonPane);
    findings_->setObjectName(QStringLiteral("findings"));
    findings_->setAccessibleName(tr("チェックの指摘"));
    findingsLabel->setBuddy(findings_);
    lessonLayout->addWidget(findingsLabel);
    lessonLayout->addWidget(findings_, 1);

    // The forms, the page's settings and its preview.
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setAccessibleName(tr("活用・ページ・プレビュー"));
    forms_ = new QTextBrowser(tabs_);
    forms_->setObjectName(QStringLiteral("forms"));
    forms_->setAccessibleName(tr("活用"));
    tabs_->addTab(forms_, tr("活用(&C)"));

    auto* pagePane = new QWidget(tabs_);
    auto* pageLayout = new QVBoxLayout(pagePane);
    auto* form = new QFormLayout;
    pageLayout->addLayout(form);
    title_ = new QLineEdit(pagePane);
    title_->setObjectName(QStringLiteral("title"));
    title_->setAccessibleName(tr("タイトル"));
    auto* titleLabel = new QLabel(tr("タイトル(&T)"), pagePane);
    titleLabel->setBuddy(title_);
    form->addRow(titleLabel, title_);
    auto* tenseBox = new QGroupBox(tr("時制（選ばなければ単純時制の８つ）"), pagePane);
    auto* tenseGrid = new QGridLayout(tenseBox);
    // The first TENSE_COUNT tenses fill the left column and the others the right, starting again
    // at the top: t = TENSE_COUNT lands in row 0, column 1. Boxes are appended in tense order, so
    // a box's place in tenses_ is its tense number, which PageHtml relies on.
    for (int t = 0; t < PRINTED_TENSES; ++t) {
        auto* box = new QCheckBox(PrintedTenseLabel(t), tenseBox);
        box->setObjectName(QStringLiteral("tense_") + PrintedTenseKey(t));
        tenseGrid->addWidget(box, t < TENSE_COUNT ? t : t - TENSE_COUNT, t < TENSE_COUNT ? 0 : 1);
        connect(box, &QCheckBox::toggled, this, &TeacherWindow::PageChanged);
        tenses_ << box;
    }
    pageLayout->addWidget(tenseBox);
    auto* kindBox = new QGroupBox(tr("ページ"), pagePane);
    auto* kindLayout = new QVBoxLayout(kindBox);
    handout_ = new QRadioButton(tr("活用表(&H)"), kindBox);
    handout_->setObjectName(QStringLiteral("handout"));
    worksheet_ = new QRadioButton(tr("練習問題と解答(&W)"), kindBox);
    worksheet_->setObjectName(QStringLiteral("worksheet"));
    notes_ = new QCheckBox(tr("チェックの指摘を載せる(&N)"), kindBox);
    notes_->setObjectName(QStringLiteral("notes"));
    handout_->setChecked(true);
    auto* kinds = new QButtonGroup(kindBox);
    kinds->addButton(handout_);
    kinds->addButton(worksheet_);
    kindLayout->addWidget(handout_);
    kindLayout->addWidget(worksheet_);
    kindLayout->addWidget(notes_);
    pageLayout->addWidget(kindBox);
    pageLayout->addStretch(1);
    // PageChanged starts pageTimer_, which is made further down. Until then nothing may change the
    // title, the tense boxes, the worksheet button or the notes box, or the slot would use a null
    // timer.
    connect(title_, &QLineEdit::textChanged, this, &TeacherWindow::PageChanged);
    // One of the two radio buttons is enough: they exclude each other, so a switch in either
    // direction toggles the worksheet button once. Connecting both would report the same switch
    // twice.
    connect(worksheet_, &QRadioButton::toggled, this, &TeacherWindow::PageChanged);
    connect(notes_, &QCheckBox::toggled, this, &TeacherWindow::PageChanged);
    tabs_->addTab(pagePane, tr("ページ(&G)"));

    // The document is shared: the preview shows it, PageDone loads it and PaintPages renders the
    // printed pages from it.
    pdfDocument_ = new QPdfDocument(this);
    preview_ = new QPdfView(tabs_);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setDocument(pdfDocument_);
    preview_->setPageMode(QPdfView::PageMode::MultiPage);
    preview_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    preview_->setAccessibleName(tr("プレビュー"));
    tabs_->addTab(preview_, tr("プレビュー(&R)"));

    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 3);
    setCentralWidget(splitter);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleName(tr("お知らせ"));
    statusBar()->addWidget(status_, 1);

    // The page is made again a moment after the last change, not at every key.
    pageTimer_ = new QTimer(this);
    pageTimer_->setSingleShot(true);
    pageTimer_->setInterval(300);
    connect(pageTimer_, &QTimer::timeout, this, &TeacherWindow::MakePage);

    // Typing selects the first match, and Enter then adds the selected verb, so a verb can be
    // picked without leaving the search box.
    connect(searchBox_, &QLineEdit::textChanged, this, &TeacherWindow::Search);
    connect(searchBox_, &QLineEdit::returnPressed, this, &TeacherWindow::AddCurrent);
    connect(newVerb_, &QLineEdit::returnPressed, this, &TeacherWindow::AddFromVerbiste);
    // setModel gives a view a new selection model, so this must come after the setModel call
    // above, and would have to be connected again if the view got another model. The index is
    // invalid when nothing is current; the forms shown last then stay.
    connect(found_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    ShowForms(search_->SourceRow(index.row()) + 1);
            });
    connect(found_, &QListView::activated, this, [this] { AddCurrent(); });
    // A lesson row is a place in the lesson, not a record number. ShowForms wants the number in
    // the verb list, which the row carries under RecordRole.
    connect(lessonView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    ShowForms(index.data(VerbList::RecordRole).toLongLong());
            });
    connect(findings_, &QListWidget::itemActivated, this, &TeacherWindow::OpenFinding);

    // Delete in the lesson removes the verb there.
    auto* deleteKey =
        new QShortcut(QKeySequence::Delete, lessonView_, nullptr, nullptr, Qt::WidgetShortcut);
    // WidgetShortcut limits the key to the time when the lesson list itself has the focus, so
    // Delete still deletes characters in the text boxes.
    connect(deleteKey, &QShortcut::activated, this, &TeacherWindow::RemoveCurrent);
}

// Runs before the widgets exist. The slots and lambdas here reach them through `this` when they
// are triggered, so nothing in this method may use a widget member directly.
void TeacherWindow::BuildActions() {
    QMenu* fileMenu = menuBar()->addMenu(tr("ファイル(&F)"));
    open_ = fileMenu->addAction(tr("開く(&O)…"), this, &TeacherWindow::OpenDialog);
    open_->setShortcut(QKeySequence::Open);
    QAction* openLesson =
        fileMenu->addAction(tr("レッスンを開く(&L)…"), this, &TeacherWindow::OpenLessonDialog);
    openLesson->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    save_ = fileMenu->addAction(tr("レッスンを保存(&S)…"), this, &TeacherWindow::SaveLesson);
    save_->setShortcut(QKeySequence::Save);
    fileMenu->addSeparator();
    print_ = fileMenu->addAction(tr("印刷(&P)…"), this, &TeacherWindow::PrintPage);
    print_->setShortcut(QKeySequence::Print);
    export_ = fileMenu->addAction(tr("PDF に書き出す(&E)…"), this, &TeacherWindow::ExportPdf);
    export_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    fileMenu->addSeparator();
    QAction* quit = fileMenu->addAction(tr("終了(&Q)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* lessonMenu = menuBar()->addMenu(tr("レッスン(&M)"));
    add_ = lessonMenu->addAction(tr("追加(&A)"), this, &TeacherWindow::AddCurrent);
    add_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    add_->setToolTip(tr("選んだ動詞をレッスンに加えます（検索欄で Enter）"));
    fromVerbiste_ =
        lessonMenu->addAction(tr("verbiste から追加(&B)"), this, &TeacherWindow::AddFromVerbiste);
    remove_ = lessonMenu->addAction(tr("削除(&D)"), this, &TeacherWindow::RemoveCurrent);
    remove_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    up_ = lessonMenu->addAction(tr("上へ(&U)"), this, [this] { MoveCurrent(-1); });
    up_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    down_ = lessonMenu->addAction(tr("下へ(&J)"), this, [this] { MoveCurrent(1); });
    down_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    // A row is made current when none is, so that the arrow keys and Enter work on the findings at
    // once.
    QAction* check = lessonMenu->addAction(tr("チェックを見る(&K)"), this, [this] {
        findings_->setFocus();
        if (findings_->count() > 0 && !findings_->currentItem())
            findings_->setCurrentRow(0);
    });
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Ctrl+F goes to the search box from anywhere.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        searchBox_->setFocus(Qt::ShortcutFocusReason);
        searchBox_->selectAll();
    });
}

// A file that can't be read leaves the verbs, the lesson, the file name and the title as they
// were. This method doesn't ask about an unsaved lesson; a caller that may lose one has to ask
// first, as OpenDialog does with LessonMayGo.
bool TeacherWindow::OpenFile(const QString& path) {
    QByteArray bytes;
    QString error;
    if (!ReadWhole(path, DATA_LIMIT, &bytes, &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        Say(error);
        return false;
    }
    fileName_ = path;
    verbs_->SetBytes(bytes);
    // The text in the search box stays when the file changes, so the same query is run again over
    // the new verbs.
    search_->SetQuery(searchBox_->text());
    setWindowTitle(tr("%1 — ロンベリカ 教師用").arg(QFileInfo(path).fileName()));
    Say(tr("%1 を開きました（%2 語）").arg(FileShown(path)).arg(verbs_->rowCount()));
    return true;
}

// A change of the title passes through these tests in turn: the page is stale and the timer runs,
// then MakePage clears the stale mark and the engine is busy, then PageDone fills pdf_. With an
// empty lesson the answer is false, as MakePage empties pdf_.
bool TeacherWindow::PageReady() const {
    return !pageStale_ && !pagePdf_->Busy() && !pageTimer_->isActive() && !pdf_.isEmpty();
}

// Making the first match current also shows its forms, through the connection on the list's
// selection. With no match the current row is not set here.
void TeacherWindow::Search(const QString& text) {
    search_->SetQuery(text);
    if (search_->rowCount() > 0)
        found_->setCurrentIndex(search_->index(0));
}

// Adds the current verb of the search results, or the first result when none is current, so Enter
// works even before a row was chosen.
void TeacherWindow::AddCurrent() {
    QModelIndex index = found_->currentIndex();
    if (!index.isValid() && search_->rowCount() > 0)
        index = search_->index(0);
    if (!index.isValid()) {
        Say(tr("見つかった動詞がありません"));
        return;
    }
    // Three numberings meet here: the row in the results, the row in the whole verb list, and the
    // record number, which counts from 1. If result row 0 is verb row 41, the lesson is given
    // record 42.
    const int row = search_->SourceRow(index.row());
    lesson_->Add(row + 1);
    // The last row is taken as the verb just added; making it current scrolls to it and shows its
    // forms.
    lessonView_->setCurrentIndex(lesson_->index(lesson_->rowCount() - 1));
    Say(tr("%1 をレッスンに加えました").arg(verbs_->Name(row)));
    // Ready for the next verb.
    if (searchBox_->hasFocus())
        searchBox_->selectAll();
}

// Loads the tables at the first verb that needs them and keeps them for the window's life, so a
// folder set later with SetTablesDir has no effect on them. `why` is written on failure and must
// not be null.
bool TeacherWindow::LoadTables(QString* why) {
    if (tables_)
        return true;
    // Tested before loading so that a missing package gives advice on installing it instead of an
    // error about reading a file.
    if (!QFileInfo::exists(QDir(tablesDir_).filePath(QString::fromLatin1(VERBS_TABLE)))) {
        *why =
            tr("ファイルにない動詞を作るには、パッケージ verbiste を入れてください"
               "（sudo apt install verbiste）。");
        return false;
    }
    // Both are read into locals and moved into the members after both succeeded. A failure
    // therefore leaves tables_ null and the next call tries again, and a set tables_ means that
    // project_ is set too.
    auto tables = std::make_unique<VerbTables>();
    auto project = std::make_unique<ProjectData>();
    if (!LoadVerbTables(tablesDir_, tables.get(), why) ||
        !LoadProjectData(projectDir_, project.get(), why))
        return false;
    tables_ = std::move(tables);
    project_ = std::move(project);
    return true;
}

// Takes the cheapest way first: a verb already in the list is added from there without loading any
// tables, and a new one is built from them, appended to the list and then added. On a failure the
// typed name stays in the box, so it can be corrected.
void TeacherWindow::AddFromVerbiste() {
    const QString name = newVerb_->text().simplified();
    if (name.isEmpty()) {
        newVerb_->setFocus();
        Say(tr("加える動詞の不定詞を入れてください"));
        return;
    }
    // RowOf gives a negative row for a verb that isn't in the list, so row 0 counts as found.
    if (const int row = verbs_->RowOf(name); row >= 0) {
        lesson_->Add(row + 1);
        Say(tr("%1 はファイルにあります。レッスンに加えました").arg(verbs_->Name(row)));
        newVerb_->clear();
        return;
    }
    QString why;
    if (!LoadTables(&why)) {
        QMessageBox::warning(this, windowTitle(), why);
        Say(why);
        return;
    }
    // The tables are searched for the parsed base, while BuildRecord below gets the whole name as
    // typed.
    const ListedVerb listed = ParseListedVerb(name, *tables_);
    if (!tables_->templateOf.contains(listed.base)) {
        // Near names are looked for after the lookup failed, and the question is added to the
        // message when there are some.
        const QStringList near = NearNames(listed.base, tables_->infinitives);
        why = tr("「%1」は verbiste の表にありません。").arg(name);
        if (!near.isEmpty())
            why += tr("もしかして %1 ですか？").arg(near.join(tr("、")));
        QMessageBox::information(this, windowTitle(), why);
        Say(why);
        return;
    }
    QByteArray record;
    if (!BuildRecord(*tables_, *project_, name, true, &record, &why)) {
        QMessageBox::warning(this, windowTitle(), why);
        Say(why);
        return;
    }
    // Append returns a record number, counted from 1, which is what the lesson takes. Name wants a
    // row, counted from 0: record 301 is row 300.
    const qint64 n = verbs_->Append(record);
    lesson_->Add(n);
    Say(tr("%1 を verbiste の表から作り、レッスンに加えました")
            .arg(verbs_->Name(static_cast<int>(n - 1))));
    newVerb_->clear();
}

void TeacherWindow::RemoveCurrent() {
    const QModelIndex index = lessonView_->currentIndex();
    if (!index.isValid())
        return;
    // The row is copied first because an index must not be relied on once its model has changed.
    const int row = index.row();
    lesson_->Remove(row);
    // The selection stays at the same place, where the next verb has moved up, so Delete can be
    // pressed again and again. Removing row 2 of three leaves two rows, and min(2, 1) selects row
    // 1, the new last one.
    if (lesson_->rowCount() > 0)
        lessonView_->setCurrentIndex(lesson_->index(std::min(row, lesson_->rowCount() - 1)));
}

// When Move refuses, the selection stays where it is. Otherwise it follows the verb: `index` is a
// plain copy that still holds the old row, so row 2 moved by -1 is selected at row 1.
void TeacherWindow::MoveCurrent(int delta) {
    const QModelIndex index = lessonView_->currentIndex();
    if (index.isValid() && lesson_->Move(index.row(), delta))
        lessonView_->setCurrentIndex(lesson_->index(index.row() + delta));
}

// `record` counts from 1 in the verb list, not in the lesson. A number outside the list is ignored
// and the pane keeps what it shows.
void TeacherWindow::ShowForms(qint64 record) {
    if (record < 1 || record > verbs_->rowCount())
        return;
    const QByteArray bytes = verbs_->Record(record);
    VerbRecord rec;
    DecodeRecord(bytes.constData(), &rec);
    const int row = static_cast<int>(record - 1);
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a "%2" inside a verb's name would be taken as a place to fill.
    QString html = QStringLiteral("<h2 lang=\"fr\">%1</h2><p>%2</p><table cellpadding=\"1\">")
                       .arg(Escaped(verbs_->Name(row)), Escaped(verbs_->Gloss(row)));
    // The rows start at the past participle; the name and the gloss already stand in the heading,
    // taken from the verb list.
    for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k)
        html += QStringLiteral("<tr><td>%1　</td><td lang=\"fr\">%2</td></tr>")
                    .arg(Escaped(handout::HeadLabel(k)),
                         Escaped(PrintedLetters(rec.Field(k).Text().trimmed())));
    html += QStringLiteral("</table>");
    for (int t = 0; t < TENSE_COUNT; ++t) {
        html += QStringLiteral("<h3>%1</h3><table lang=\"fr\" cellpadding=\"1\">")
                    .arg(Escaped(TenseLabels()[static_cast<size_t>(t)]));
        for (int p = 0; p < PERSON_COUNT; ++p) {
            const QString typed = rec.Field(ConjField(t, p)).Text().trimmed();
            // A person without a form gets no row. The heading of the tense is written before
            // this, so it shows even when no person has a form.
            if (typed.isEmpty())
                continue;
            // The letters are converted first and escaped last, so the escaping covers exactly the
            // text that goes into the page.
            html +=
                QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(Escaped(SubjectLabel(t, p, typed, false)), Escaped(PrintedLetters(typed)));
        }
        html += QStringLiteral("</table>");
    }
    forms_->setHtml(html);
}

// Runs for each change the lesson reports. An empty lesson counts as having nothing to save. The
// check is run at once, while the page waits for the timer in PageChanged.
void TeacherWindow::LessonChanged() {
    unsaved_ = lesson_->rowCount() > 0;
    save_->setEnabled(lesson_->rowCount() > 0);
    print_->setEnabled(lesson_->rowCount() > 0);
    export_->setEnabled(lesson_->rowCount() > 0);
    RunCheck();
    PageChanged();
}

void TeacherWindow::RunCheck() {
    // clear() also deletes the items, which the list owns, so no pointer to a finding may be kept
    // across a change of the lesson.
    findings_->clear();
    if (lesson_->rowCount() == 0) {
        // This line and the "no findings" one carry no record number. Their UserRole data reads as
        // 0, which OpenFinding ignores.
        findings_->addItem(tr("レッスンに動詞がありません"));
        return;
    }
    const QList<Fault> faults = CheckFile(lesson_->FileBytes());
    for (const Fault& f : faults) {
        QString text = FindingInJapanese(f);
        // The check saw the lesson as a file of its own, so f.record is a place in the lesson,
        // from 1; a finding without a record has no verb to name. For finding 2 in a lesson of
        // records 17 and 5, Records()[1] is 5, and the name is that of verb row 4.
        if (f.record > 0)
            text = QStringLiteral("%1. %2: %3")
                       .arg(f.record)
                       .arg(verbs_->Name(static_cast<int>(lesson_->Records()[f.record - 1] - 1)),
                            text);
        auto* item = new QListWidgetItem(text, findings_);
        item->setData(Qt::UserRole, f.record);
    }
    if (faults.isEmpty())
        findings_->addItem(tr("指摘はありません"));
}

// Takes the teacher from a finding to its verb: the lesson row is selected, its forms are brought
// to the front, and the lesson gets the focus so that the keys for removing and moving act on that
// verb.
void TeacherWindow::OpenFinding(QListWidgetItem* item) {
    const qint64 record = item->data(Qt::UserRole).toLongLong();
    if (record < 1 || record > lesson_->rowCount())
        return;
    const QModelIndex index = lesson_->index(static_cast<int>(record - 1));
    lessonView_->setCurrentIndex(index);
    // Selecting a row that is already current sends no signal, and the pane may be showing a verb
    // from the search since. The forms are therefore asked for directly.
    ShowForms(index.data(VerbList::RecordRole).toLongLong());
    tabs_->setCurrentWidget(forms_);
    lessonView_->setFocus();
}

// Turns the lesson and the settings of the page tab into a request and returns the finished HTML.
// It changes nothing in the window, so MakePage may call it at any time.
QByteArray TeacherWindow::PageHtml() const {
    const QByteArray bytes = lesson_->FileBytes();
    HandoutRequest request;
    request.fileName = fileName_.isEmpty() ? tr("レッスン") : QFileInfo(fileName_).fileName();
    request.title = title_->text().trimmed();
    // The page is made from the lesson's own bytes, so the records are numbered by their place
    // there: a lesson of three verbs asks for 1, 2 and 3, whatever their numbers in the verb list.
    for (qint64 n = 1; n <= lesson_->rowCount(); ++n) request.records << n;
    // With no box ticked the list stays empty, which the caption of the boxes explains as the
    // eight simple tenses.
    for (int t = 0; t < tenses_.size(); ++t)
        if (tenses_[t]->isChecked())
            request.tenses << t;
    request.exercise = worksheet_->isChecked();
    request.notes = notes_->isChecked();
    // The tables are read when the lesson's verbs need the list of aspirate h. LoadTables is not
    // used, since it also requires the project's files. If the reading fails, the page is still
    // made, without that list.
    if (NeedsAspirateH(bytes, request.records)) {
        VerbTables read;
        QString error;
        if (LoadVerbTables(tablesDir_, &read, &error))
            request.aspirateH = read.aspirateH;
    }
    // Works on the request through a pointer, so it comes after the records and tenses are set and
    // before HandoutPage reads them.
    cli::WholeForms(bytes, tablesDir_, projectDir_, &request);
    return HandoutPage(bytes, request);
}

// Starting a timer that already runs begins its 300 ms again. Keys pressed at 0, 100 and 200 ms
// thus give one page, begun at about 500 ms.
void TeacherWindow::PageChanged() {
    pageStale_ = true;
    pageTimer_->start();
}

// Returns before the PDF exists: the result arrives later in PageDone or in the slot for Failed.
// For an empty lesson nothing is sent to the engine and the preview is emptied.
void TeacherWindow::MakePage() {
    if (lesson_->rowCount() == 0) {
        pdf_.clear();
        pdfDocument_->close();
        pageStale_ = false;
        return;
    }
    // Both flags are reset before Make. A change that comes while the page is being made marks it
    // stale again, and a failure reported from within Make is not wiped out.
    pageStale_ = false;
    pageFailed_ = false;
    pagePdf_->Make(PageHtml());
}

// The order matters. The document reads from the buffer, so it is closed first, and QBuffer
// accepts new data only while it is closed. The buffer is a member because it has to outlive this
// call for as long as the document is open.
void TeacherWindow::PageDone(const QByteArray& pdf) {
    pdf_ = pdf;
    pdfDocument_->close();
    pdfBuffer_.close();
    pdfBuffer_.setData(pdf_);
    pdfBuffer_.open(QIODevice::ReadOnly);
    pdfDocument_->load(&pdfBuffer_);
    Say(tr("プレビュー: %1 ページ").arg(pdfDocument_->pageCount()));
    // Sent last, so that whoever waits for it, such as WaitForPage, finds pdf_ and the document
    // already renewed.
    emit PageMade();
}

// Brings the page up to date before it is printed or exported. True means that pdf_ holds a page
// and that the last attempt did not fail.
bool TeacherWindow::WaitForPage() {
    // A change still waiting for the timer is made now. Without this, a title typed just before
    // printing would be missing from the printed page.
    if (pageTimer_->isActive() || pageStale_) {
        pageTimer_->stop();
        MakePage();
    }
    if (!pagePdf_->Busy())
        return !pdf_.isEmpty() && !pageFailed_;
    // The window goes on handling events in this loop, so the engine can finish. Either outcome
    // must end it: with PageMade alone, a failed page would leave it running. Both connections end
    // with the local loop.
    QEventLoop loop;
    connect(this, &TeacherWindow::PageMade, &loop, &QEventLoop::quit);
    connect(pagePdf_, &PagePdf::Failed, &loop, &QEventLoop::quit);
    loop.exec();
    return !pdf_.isEmpty() && !pageFailed_;
}

// Asks what to do with an unsaved lesson and returns whether it may be replaced or closed.
// SaveLesson returns nothing, so unsaved_ shows how it went: a cancelled file dialog or a failed
// write leaves it true, and the lesson stays.
bool TeacherWindow::LessonMayGo() {
    if (!unsaved_)
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(), tr("レッスンはまだ保存されていません。保存しますか？"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        SaveLesson();
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && !unsaved_);
}

// The quit action calls close(), so it passes through this question just as closing the window
// does.
void TeacherWindow::closeEvent(QCloseEvent* event) {
    if (LessonMayGo())
        event->accept();
    else
        event->ignore();
}

// Nothing is changed when the file can't be read. Like OpenFile, this doesn't ask about an unsaved
// lesson; OpenLessonDialog does so before calling it.
bool TeacherWindow::OpenLesson(const QString& path) {
    QByteArray bytes;
    QString error;
    if (!ReadWhole(path, DATA_LIMIT, &bytes, &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        Say(error);
        return false;
    }
    // The open file's records by their bytes, to find each of the lesson's.
    QHash<QByteArray, qint64> known;
    // Runs from the last record to the first because insert() replaces an earlier entry. If
    // records 3 and 8 have the same bytes, 8 goes in first and 3 replaces it, so the lesson refers
    // to the first of them.
    for (qint64 n = verbs_->rowCount(); n >= 1; --n) known.insert(verbs_->Record(n), n);
    QList<qint64> records;
    for (qint64 n = 1; n <= RecordCount(bytes.size()); ++n) {
        const QByteArray record = field_text::RecordBytes(bytes, n);
        // A missing key gives 0, which can't be confused with a record, since records count from
        // 1.
        qint64 found = known.value(record);
        if (found == 0) {
            found = verbs_->Append(record);
            // Remembered at once, so a record that stands twice in the lesson file is appended to
            // the verbs once.
            known.insert(record, found);
        }
        records << found;
    }
    lesson_->SetRecords(records);
    // Must follow SetRecords: the change it reports runs LessonChanged, which marks a lesson with
    // verbs as unsaved, though this one has just come from a file.
    unsaved_ = false;
    if (lesson_->rowCount() > 0)
        lessonView_->setCurrentIndex(lesson_->index(0));
    Say(tr("%1 をレッスンとして開きました（%2 語）").arg(FileShown(path)).arg(records.size()));
    return true;
}

void TeacherWindow::OpenLessonDialog() {
    if (!LessonMayGo())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("レッスンを開く"), QString(),
        tr("ロンベリカのレッスン (*.ronberika);;すべてのファイル (*)"));
    if (!path.isEmpty())
        OpenLesson(path);
}

void TeacherWindow::OpenDialog() {
    // Another file's verbs replace the lesson.
    if (!LessonMayGo())
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, tr("動詞ファイルを開く"), QFileInfo(fileName_).path(),
                                     tr("動詞ファイル (*.dat *.ronberika);;すべてのファイル (*)"));
    if (!path.isEmpty())
        OpenFile(path);
}

// The outcome is left in unsaved_, which LessonMayGo reads. Each early return, whether for a
// cancelled dialog or a failed write, leaves it as it was.
void TeacherWindow::SaveLesson() {
    if (lesson_->rowCount() == 0)
        return;
    QFileDialog dialog(this, tr("レッスンを保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("ロンベリカのレッスン (*.ronberika)"));
    // A name typed without an ending gets this one, so the filter of the dialog for opening
    // lessons finds the file again.
    dialog.setDefaultSuffix(QStringLiteral("ronberika"));
    // The dialog asks before an existing file is replaced.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // A file that appears after the teacher chose a new name is not replaced.
    const Existing existing = NameExists(path) ? Existing::Replaced : Existing::Kept;
    QString error;
    if (!WriteWhole(path, lesson_->FileBytes(), &error, existing)) {
        QMessageBox::warning(this, windowTitle(), error);
        Say(error);
        return;
    }
    Say(tr("%1 に %2 語を保存しました").arg(FileShown(path)).arg(lesson_->rowCount()));
    unsaved_ = false;
}

// The dialog comes first, so cancelling it doesn't wait for a page. After that there are two ways
// out: a PDF file gets the engine's bytes unchanged, while a printer gets the pages painted as
// images.
void TeacherWindow::PrintPage() {
    if (lesson_->rowCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(title_->text().trimmed().isEmpty() ? tr("活用表")
                                                          : title_->text().trimmed());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("印刷"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!WaitForPage()) {
        Say(tr("ページを作れなかったので印刷しませんでした"));
        return;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // To a file: the engine's own PDF, whose text stays text.
        QString error;
        if (!WriteWhole(printer.outputFileName(), pdf_, &error)) {
            QMessageBox::warning(this, windowTitle(), error);
            Say(error);
            return;
        }
        Say(tr("%1 に書き出しました").arg(FileShown(printer.outputFileName())));
        return;
    }
    PaintPages(&printer);
}

// Prints from the loaded document, so WaitForPage must have succeeded before.
void TeacherWindow::PaintPages(QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer)) {
        Say(tr("プリンターに送れませんでした"));
        return;
    }
    const QRect target = painter.viewport();
    // begin() has already opened the first sheet, so a new one is started before every later page:
    // three pages need two newPage() calls. The image lives for one round of the loop, which keeps
    // a single page at printer resolution in memory.
    for (int page = 0; page < pdfDocument_->pageCount(); ++page) {
        if (page > 0)
            printer->newPage();
        const QImage image = pdfDocument_->render(page, target.size());
        painter.drawImage(target, image);
    }
    // Ends the print job before the message says that the pages were sent.
    painter.end();
    Say(tr("%1 ページを印刷に送りました").arg(pdfDocument_->pageCount()));
}

void TeacherWindow::ExportPdf() {
    if (lesson_->rowCount() == 0)
        return;
    const QString path =
        QFileDialog::getSaveFileName(this, tr("PDF に書き出す"), QString(), tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Comes after the file name is chosen and before writing, so the file holds the title, tenses
    // and kind of page as they are set now.
    if (!WaitForPage()) {
        Say(tr("ページを作れなかったので書き出しませんでした"));
        return;
    }
    QString error;
    if (!WriteWhole(path, pdf_, &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        Say(error);
        return;
    }
    Say(tr("%1 に書き出しました").arg(FileShown(path)));
}

// The text stays until the next message replaces it. The label is made in BuildWidgets, so nothing
// may call this earlier.
void TeacherWindow::Say(const QString& text) {
    status_->setText(text);
}

}  // namespace teacher
