// SPDX-License-Identifier: GPL-2.0-or-later
// The teacher's window: a verb file's verbs to search and look at, the lesson
// picked from them, its handout or worksheet previewed and printed as `print`
// writes it, check's findings on the lesson, and the students' lesson file.
// It uses the tool's libraries for each of those; the verbs, the search and
// the lesson are models (verb_list.h), the page a web engine's PDF (page_pdf.h).
#pragma once

#include "tools/verbiste/project_data.h"
#include "tools/verbiste/verbiste_tables.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QTimer;

namespace teacher {

// The window speaks Japanese, and so do the tool's messages it shows (a file
// that cannot be read, a verb verbiste lacks, check's findings), whatever the
// locale: the tool's own translation (false when it cannot be loaded); and
// Qt's dialogs, where Qt's translations are installed.
bool InstallJapaneseWords();

class Lesson;
class PagePdf;
class VerbList;
class VerbSearch;

class TeacherWindow : public QMainWindow {
    Q_OBJECT
public:
    // `projectDir`: our project files for verbs built from verbiste's tables.
    explicit TeacherWindow(const QString& projectDir, QWidget* parent = nullptr);
    ~TeacherWindow() override;
    Q_DISABLE_COPY_MOVE(TeacherWindow)

    // Opens a verb file; false, with a message box naming it, when it cannot be read.
    bool OpenFile(const QString& path);
    // Opens a lesson file as the lesson: each of its records is the open
    // file's where one is the same, else added to the verbs.
    bool OpenLesson(const QString& path);
    // The folder verbiste's tables are read from (tests name another).
    void SetTablesDir(const QString& dir) { tablesDir_ = dir; }
    // Whether the preview shows the page as it now is.
    bool PageReady() const;

    // The actions, for the menus, the keys and the tests.
    QAction* openAction() const { return open_; }
    QAction* saveAction() const { return save_; }
    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return export_; }

signals:
    // The preview's pages were made again.
    void PageMade();

protected:
    // A lesson not saved is saved, dropped or kept open, as the teacher says.
    void closeEvent(QCloseEvent* event) override;

private:
    bool LessonMayGo();
    void BuildWidgets();
    void BuildActions();
    void Search(const QString& text);
    void AddCurrent();
    void AddFromVerbiste();
    void RemoveCurrent();
    void MoveCurrent(int delta);
    void ShowForms(qint64 record);
    void LessonChanged();
    void RunCheck();
    void OpenFinding(QListWidgetItem* item);
    void PageChanged();
    void MakePage();
    void PageDone(const QByteArray& pdf);
    bool WaitForPage();
    void OpenDialog();
    void OpenLessonDialog();
    void SaveLesson();
    void PrintPage();
    void ExportPdf();
    void PaintPages(QPrinter* printer);
    QByteArray PageHtml() const;
    void Say(const QString& text);
    bool LoadTables(QString* why);

    QString projectDir_;
    QString tablesDir_;
    QString fileName_;
    VerbList* verbs_;
    VerbSearch* search_;
    Lesson* lesson_;
    PagePdf* pagePdf_;

    QLineEdit* searchBox_ = nullptr;
    QListView* found_ = nullptr;
    QLineEdit* newVerb_ = nullptr;
    QListView* lessonView_ = nullptr;
    QListWidget* findings_ = nullptr;
    QTextBrowser* forms_ = nullptr;
    QLineEdit* title_ = nullptr;
    QList<QCheckBox*> tenses_;
    QRadioButton* handout_ = nullptr;
    QRadioButton* worksheet_ = nullptr;
    QCheckBox* notes_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPdfDocument* pdfDocument_ = nullptr;
    QPdfView* preview_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* pageTimer_ = nullptr;

    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* print_ = nullptr;
    QAction* export_ = nullptr;
    QAction* add_ = nullptr;
    QAction* fromVerbiste_ = nullptr;
    QAction* remove_ = nullptr;
    QAction* up_ = nullptr;
    QAction* down_ = nullptr;

    QByteArray pdf_;         // the pages of the page as it was last made
    QBuffer pdfBuffer_;      // what the preview reads them from
    bool pageStale_ = true;  // the page changed since
    bool pageFailed_ = false;
    bool unsaved_ = false;  // the lesson changed since it was last saved

    std::unique_ptr<VerbTables> tables_;
    std::unique_ptr<ProjectData> project_;
};

}  // namespace teacher
