#include "platform/gui/qt/QtServices.h"

#include <algorithm>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHash>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTreeView>

#include "platform/gui/CWinApp.h"
#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/ScreenPlace.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

struct ButtonChoice {
    int id;
    const char* caption;
    QMessageBox::ButtonRole role;
};

// The buttons of each box type, left to right, with the captions the users know.
std::vector<ButtonChoice> ButtonsOf(UINT type) {
    const ButtonChoice ok{IDOK, "OK", QMessageBox::AcceptRole};
    const ButtonChoice cancel{IDCANCEL, "Mégse", QMessageBox::RejectRole};
    const ButtonChoice yes{IDYES, "Igen", QMessageBox::YesRole};
    const ButtonChoice no{IDNO, "Nem", QMessageBox::NoRole};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "Megszakítás", QMessageBox::RejectRole}, {IDRETRY, "Ismét", QMessageBox::AcceptRole},
                {IDIGNORE, "Kihagyás", QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {{IDRETRY, "Ismét", QMessageBox::AcceptRole}, cancel};
    default: return {ok};
    }
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A message box that fits the screen, centred over the window that opened it. A text taller than
// the screen's work area scrolls inside the box, whose buttons stay on the screen.
class ProgramMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // the box takes the size its text needs
        if (event->spontaneous()) return;
        FitOnScreen();
        PlaceOverOwner(this);
    }

    // The box sizes itself anew at each change of its layout, to its text's full height: once its
    // text scrolls, its size is the one it fitted.
    bool event(QEvent* event) override {
        if (m_textScrolls && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
        return QMessageBox::event(event);
    }

private:
    void FitOnScreen() {
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QMargins frame = FrameMarginsExpected(this, owner);
        const QRect area = WorkAreaFor(this, owner);
        const int room = area.height() - frame.top() - frame.bottom();
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (m_textScrolls || height() <= room || !grid || !text) return;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("corvaMessageScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(text);
        grid->addWidget(scroll, row, column, rows, columns);
        m_textScrolls = true;
        // As wide as before and the scroll bar beside the text, within the screen.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        setFixedSize(std::min(width() + bar, area.width() - frame.left() - frame.right()), room);
    }

    bool m_textScrolls = false;
};

// A file dialog centred over the window that opened it, and its own messages (a file not found,
// the question before a file is deleted) centred over it.
class ProgramFileDialog : public QFileDialog {
public:
    explicit ProgramFileDialog(QWidget* owner) : QFileDialog(owner) { LookAfterItsWindows(this); }

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        if (!event->spontaneous()) PlaceOverOwner(this);
    }
};

// A message as its box shows it: the blanks between a number's groups of digits ("1 500 000 eFt")
// are no-break spaces, so that a line of a wrapped message never breaks inside a number, and the
// figures read as they are written.
QString WithNumbersKeptWhole(const CString& text) {
    static const QRegularExpression groupBlank(QStringLiteral("(?<=\\d) (?=\\d{3}(?!\\d))"));
    return ToQt(text).replace(groupBlank, QString(QChar(0x00A0)));
}

QString AppTitle() {
    const CWinApp* app = AfxGetApp();
    return app && !app->m_pszAppName.IsEmpty() ? ToQt(app->m_pszAppName) : QStringLiteral("Corvalinde");
}

// The folder and name a request proposes; a name with "*" only selects the folder.
void Propose(QFileDialog& dialog, const CString& fileName) {
    const QFileInfo proposed(ToQt(fileName));
    if (!proposed.path().isEmpty() && proposed.path() != QLatin1String(".")) dialog.setDirectory(proposed.path());
    if (!proposed.fileName().contains(u'*')) dialog.selectFile(proposed.fileName());
}

// The framework's filter text ("Name (*.a)|*.a|All Files (*.*)|*.*||") as its named filters, each
// name without the patterns it repeats in brackets.
struct NamedFilter {
    QString name;
    QStringList patterns;
};

std::vector<NamedFilter> NamedFilters(const CString& filter) {
    const QStringList parts = ToQt(filter).split(u'|');
    std::vector<NamedFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString name = parts[i];
        const qsizetype bracket = name.lastIndexOf(u'(');
        if (bracket > 0) name = name.left(bracket).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ').replace(QLatin1String("*.*"), QLatin1String("*"));
        filters.push_back({name, patterns.split(u' ', Qt::SkipEmptyParts)});
    }
    return filters;
}

// The file types the filters name by their extension ("*.tvd"), by the extension in lower case.
QHash<QString, QString> TypesNamedByFilters(const CString& filter) {
    QHash<QString, QString> types;
    for (const NamedFilter& named : NamedFilters(filter))
        for (const QString& pattern : named.patterns)
            if (pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 && pattern.indexOf(u'*', 1) < 0)
                types.insert(pattern.mid(2).toLower(), named.name);
    return types;
}

// The file list's sizes and dates in the program's language: the toolkit's file model writes them
// in the system's locale, whatever the program chose. A file of a type the dialog's filters name
// (an offer file) has that name as its type, which the system does not know.
class FileDetailsInProgramLocale : public QIdentityProxyModel {
public:
    FileDetailsInProgramLocale(QHash<QString, QString> typeNames, QObject* parent)
        : QIdentityProxyModel(parent), m_typeNames(std::move(typeNames)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kSizeColumn && !files->isDir(source)) return QLocale().formattedDataSize(files->size(source));
        if (index.column() == kTypeColumn && !files->isDir(source)) {
            const auto named = m_typeNames.constFind(files->fileInfo(source).suffix().toLower());
            if (named != m_typeNames.constEnd()) return *named;
        }
        if (index.column() == kDateColumn) {
            const QDateTime modified = files->lastModified(source);
            return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSizeColumn = 1;
    static constexpr int kTypeColumn = 2;
    static constexpr int kDateColumn = 3;
    QHash<QString, QString> m_typeNames;
};

// The detail list's columns open as wide as their texts and captions need: the toolkit sizes them
// for English dates, sizes and types. Each folder listed widens them again where its texts need
// it; no column is made narrower than the toolkit or the user made it.
void WidenColumnsOnEachListing(QFileDialog& dialog) {
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files || !list) return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list] {
        QHeaderView* header = list->header();
        for (int column = 0; column < header->count(); ++column) {
            const int before = header->sectionSize(column);
            list->resizeColumnToContents(column);
            if (header->sectionSize(column) < before) header->resizeSection(column, before);
        }
    });
}

}  // namespace

int QtMessageBoxes::Show(const CString& text, UINT type) {
    const KeyboardBackAfterToolkitWindow keyboardBack;
    ProgramMessageBox box(IconOf(type), AppTitle(), WithNumbersKeptWhole(text), QMessageBox::NoButton, ToolkitWindowOwner());
    const std::vector<ButtonChoice> choices = ButtonsOf(type);
    std::vector<QPushButton*> buttons;
    for (const ButtonChoice& choice : choices) buttons.push_back(box.addButton(QString::fromUtf8(choice.caption), choice.role));
    const size_t defaultIndex = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex]);
    // Esc answers Cancel where there is one, OK in a box with OK alone, and nothing otherwise.
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].id == IDCANCEL || (choices.size() == 1 && choices[i].id == IDOK)) box.setEscapeButton(buttons[i]);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return choices[i].id;
    return DefaultButtonOf(type);
}

QStringList QtFileFilters(const CString& filter) {
    QStringList filters;
    for (const NamedFilter& named : NamedFilters(filter)) filters << QStringLiteral("%1 (%2)").arg(named.name, named.patterns.join(u' '));
    return filters;
}

bool QtFileDialogs::Run(const FileDialogRequest& request, CString& path) {
    const KeyboardBackAfterToolkitWindow keyboardBack;
    ProgramFileDialog dialog(ToolkitWindowOwner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setProxyModel(new FileDetailsInProgramLocale(TypesNamedByFilters(request.filter), &dialog));
    WidenColumnsOnEachListing(dialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.title.IsEmpty()) dialog.setWindowTitle(ToQt(request.title));
    const QStringList filters = QtFileFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defExt.IsEmpty()) dialog.setDefaultSuffix(ToQt(request.defExt));
    Propose(dialog, request.fileName);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = dialog.selectedFiles().first();
        if (!request.open && (request.flags & OFN_OVERWRITEPROMPT) && QFileInfo::exists(chosen)) {
            const CString question = "A(z) " + FromQt(QFileInfo(chosen).fileName()) + " fájl már létezik.\nLecseréli?";
            if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) continue;
        }
        path = FromQt(chosen);
        return true;
    }
    return false;
}

bool QtShell::Open(const CString& path) {
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {ToQt(path)})) return true;
    AfxMessageBox("A dokumentum megnyitásához nem sikerült elindítani a megjelenítő programot:\n" + path,
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void QtBusyCursor::Begin() {
    if (m_depth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtBusyCursor::End() {
    if (m_depth > 0 && --m_depth == 0) QApplication::restoreOverrideCursor();
}
