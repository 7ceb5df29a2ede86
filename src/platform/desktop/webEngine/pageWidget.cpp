#include "platform/desktop/webEngine/pageWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace brimlake {
namespace {

// The views that are open together share their cookies, in memory only, and the last one takes them along.
std::shared_ptr<QWebEngineProfile> sharedProfile() {
    static std::weak_ptr<QWebEngineProfile> current;
    auto profile = current.lock();
    if (!profile) current = profile = std::make_shared<QWebEngineProfile>();
    return profile;
}

// A base class, because a profile has to outlive its pages.
struct ProfileHolder {
    std::shared_ptr<QWebEngineProfile> heldProfile = sharedProfile();
};

class GuardedPage : ProfileHolder, public QWebEnginePage {
public:
    explicit GuardedPage(QObject* parent) : QWebEnginePage(heldProfile.get(), parent) {}

protected:
    // Asked for links, scripts and redirects alike. Pages make frames out of their own data all the time.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        const QString scheme = url.scheme();
        if (scheme == "http" || scheme == "https") return true;
        return !isMainFrame && (scheme == "about" || scheme == "data" || scheme == "blob");
    }

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

    // The toolkit's own boxes are modal: a page could raise them in a loop and the game could never be left.
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

class PageView final : public QWebEngineView, public PageWidget {
public:
    PageView() {
        page_.settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        // The game keeps the keyboard until the player clicks into the page.
        page_.settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        setPage(&page_);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        // The engine forgets the zoom on the way to another site.
        connect(&page_, &QWebEnginePage::loadFinished, this, [this] { setZoom(zoom_); });
    }
    ~PageView() override { page_.disconnect(this); }

    QWidget* widget() override { return this; }
    void load(const std::string& address) override { page_.load(QUrl(QString::fromStdString(address))); }

    void perform(WebCommand command) override {
        switch (command) {
            case WebCommand::back: return back();
            case WebCommand::forward: return forward();
            case WebCommand::stop: return stop();
            case WebCommand::reload: return reload();
        }
    }

    void setZoom(double factor) override {
        constexpr double smallest = 0.25, largest = 5;  // the engine ignores any other
        zoom_ = std::clamp(factor, smallest, largest);
        page_.setZoomFactor(zoom_);
    }

protected:
    // Keys go to an inner widget that the engine makes and replaces as it likes.
    void childEvent(QChildEvent* event) override {
        if (event->added()) event->child()->installEventFilter(this);
        QWebEngineView::childEvent(event);
    }

    // Escape gives the keyboard back to the game, so no page may swallow it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        QCoreApplication::sendEvent(parent(), event);
        return true;
    }

private:
    // A child and not a member: the view still uses it while it is being destroyed.
    GuardedPage& page_ = *new GuardedPage(this);
    double zoom_ = 1;
};

}  // namespace

PageWidget* brimlakeMakePageWidget() {
    return new PageView;
}

}  // namespace brimlake
