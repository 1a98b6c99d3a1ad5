#include "platform/gui/qt/GuiSetup.h"

#include <clocale>
#include <thread>

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include "platform/gui/FocusWatch.h"
#include "platform/gui/qt/DialogStyle.h"
#include "platform/gui/qt/KeyRouter.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/QtServices.h"
#include "platform/gui/qt/ToolkitWords.h"

namespace {
// The dialog font: its average letter width and height give the dialog units the Windows
// proportions (base units 7 x 14 pixels).
constexpr const char* kDialogFontFamily = "Liberation Sans";
constexpr int kDialogFontPoints = 9;

// The control that had the keyboard when its window lost it, to another window, a drop-down list
// or none, by its window.
QHash<const QWidget*, QPointer<QWidget>>& HeldWhenLeft() {
    static QHash<const QWidget*, QPointer<QWidget>> held;
    return held;
}

// Focus moves become WM_KILLFOCUS (told the window that receives the focus) and WM_SETFOCUS, and
// the windows watching the keyboard inside them are told. The focus inside one of Qt's own
// dialogs is no window of the program's. The keyboard given back to the control that had it, as
// its window is activated again or a drop-down list closes, is no move of the user's: the watches
// are not told, so that a page stays where the user scrolled it. A control the program gave the
// keyboard to while its window was inactive is told when the window comes back.
void SendFocusMessages(QWidget* old, QWidget* now) {
    if (old && (!now || now->window() != old->window())) {
        HeldWhenLeft().removeIf([](const auto& entry) { return entry.value().isNull(); });
        HeldWhenLeft()[old->window()] = old;
    }
    const Qt::FocusReason reason = LastFocusReason();
    const bool givenBack = now && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) &&
                           HeldWhenLeft().value(now->window()) == now;
    QPointer<HWND__> lost(HWND__::OwningInWindow(old));
    QPointer<HWND__> gained(HWND__::OwningInWindow(now));
    if (lost == gained) return;
    if (lost) ::SendMessage(lost, WM_KILLFOCUS, reinterpret_cast<WPARAM>(gained.data()), 0);
    if (gained) ::SendMessage(gained, WM_SETFOCUS, reinterpret_cast<WPARAM>(lost.data()), 0);
    if (gained && !givenBack) TellFocusWatchers(gained.data());
}
}  // namespace

GuiSetup::GuiSetup(int& argc, char** argv) {
    // The system's font configuration (its files of rules and its font cache), which the first
    // text of the main window needs, is read on a second thread while Qt connects to the display.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication::setStyle(new DialogStyle);
    // A dialog is a window of its own whose parent is the window it opens over; made a window of
    // the system's as it opens, it would make every control of that window one too. A control in
    // a system window of its own stands a fraction of a pixel off at a fractional scale (125 %),
    // and the tab control's pages then leave a row of the page shown before under the tabs.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    m_app = std::make_unique<QApplication>(argc, argv);
    fontConfiguration.join();
    // Numbers are never formatted or parsed with the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    // The toolkit's own words (calendars, dates, file sizes and types) in the program's language.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    QFont font(kDialogFontFamily);
    font.setPointSize(kDialogFontPoints);
    QApplication::setFont(font);
    // Qt's own dialogs (file dialogs, the print dialog) in Hungarian.
    auto* translator = new QTranslator(m_app.get());
    if (translator->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // The words that translation lacks, asked before it.
    QApplication::installTranslator(new ToolkitWords(m_app.get()));
    m_keys = std::make_unique<KeyRouter>();
    m_app->installEventFilter(m_keys.get());
    // Installed last, it sees each press before the key routing takes it.
    m_app->installEventFilter(new KeyboardUse(m_app.get()));
    QObject::connect(m_app.get(), &QApplication::focusChanged, m_app.get(), &SendFocusMessages);
}

GuiSetup::~GuiSetup() {
    m_services.reset();
    if (m_app) m_app->removeEventFilter(m_keys.get());
}

void GuiSetup::InstallServices() { m_services = std::make_unique<QtServices>(); }
