/*
 * Downloads a catalogue, shows its pictures page by page in an overlay, and stores the one picked
 * as an image of the open object. Control runs through the answers: the catalogue's answer makes
 * the page buttons and opens the first page, each picture's answer adds a row, and a tap on a row
 * requests that picture again to get its bytes. Each request is bound to an owner, the page for
 * thumbnails and the chrome for the catalogue and a pick.
 */
#include "brimlake/ui/readySprites.h"

#include "brimlake/modules/funsP.h"
#include "brimlake/settings/colors.h"
#include "brimlake/ui/spriteCatalogue.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/pressable.h"
#include "brimlake/uiModules/roundButtons.h"
#include "platform/network/network.h"
#include "words/mediaTabs.h"
#include "words/readySprites.h"

namespace brimlake {

const std::string readySpritesAddress = READY_SPRITES_ADDRESS;

namespace {

constexpr std::size_t recordsOnPage = 10;
constexpr double inactiveAlpha = 0.5;
constexpr Color pressedFill = Color::hex(0x18323C);
constexpr Color frameColor = Color::hex(0xABDBFF);
constexpr Color nameColor = Color::hex(0xAADAF0);

double rowHeight() {
    return contentWidth / 3;
}

// Draws a row below `top` and answers its background.
Ref<Rect> drawRow(Group& page, double top, const std::string& name, const Picture& picture) {
    constexpr double margin = 20, gap = 15, outline = 5;
    const double side = contentWidth / 4;
    const double middle = top + rowHeight() / 2;

    const auto background = page.add<Rect>(contentWidth, rowHeight(), colors::row);
    background->setPosition(CENTER_X, middle);

    const auto frame = page.add<Rect>(side + outline, side + outline, Color::clear());
    frame->setOutline(outline, frameColor);
    frame->setPosition(margin + side / 2, middle);
    const auto window = page.add<Container>(side, side);
    window->setPosition(frame->position());
    const auto thumbnail = window->add<Image>(picture, true);
    // The shorter side fills the window and the longer one runs over its edges. For a side of 80,
    // a picture of 200 by 100 is scaled by 0.8 to 160 by 80, and its middle 80 shows.
    thumbnail->setScale(side / std::min(thumbnail->width(), thumbnail->height()));

    const double left = margin + side + gap;
    TextStyle style{.size = app.fontSize1, .width = contentWidth - left - gap};
    // The height is set for names that are too tall and for no others. A short name keeps its
    // natural height and so stands centred on the row.
    if (measureText(name, style).size.height > side) style.height = side;
    const auto label = page.add<Text>(name, style, nameColor);
    label->setAnchor(0, 0.5);
    label->setPosition(left, middle);
    return background;
}

class SpriteLibrary {
public:
    SpriteLibrary(const Overlay& overlay, Action onAdded, const std::string& baseAddress)
        : overlay_(overlay), onAdded_(std::move(onAdded)), baseAddress_(baseAddress) {
        const TopBar bar =
            topBar(overlay.chrome, {.title = Word::readySprites, .back = [this](BackSource) { overlay_.close(); }});
        // The list comes before the waiting text, which is placed by the list's height.
        list_ = scrollViewBelow(bar, overlay);
        showWaitingText();
        fetch(baseAddress + "/sprites.json", overlay.chrome,
              [this](const HttpResponse& answer) { takeCatalogue(answer); });
    }

private:
    // `owner` sets how long the answer matters: pass the group that `done` draws on or that keeps
    // this object.
    static void fetch(const std::string& address, const Ref<Group>& owner, ResponseListener done) {
        sendRequest({.address = address, .allowsBundled = true}, whileAlive(owner, std::move(done)));
    }

    // A failed request gives a null picture. Callers test for null and treat it as no picture.
    static Picture pictureIn(const HttpResponse& answer) {
        return answer.succeeded() ? decodePicture(answer.body) : nullptr;
    }

    void showWaitingText() {
        page_ = overlay_.content->add<Group>();
        const TextStyle style{.size = app.fontSize1 * 1.35, .width = contentWidth, .align = Align::center};
        page_->add<Text>(app.words[Word::loadingSprites], style, Color::white().withAlpha(0.75))
            ->setPosition(CENTER_X, list_->height() / 2.25);
    }

    void takeCatalogue(const HttpResponse& answer) {
        auto records = decodeSpriteCatalogue(answer.body, baseAddress_, app.words.language());
        // A failed request and a catalogue that can't be decoded end the same way: the overlay
        // closes and a message tells the user.
        if (!answer.succeeded() || !records) {
            overlay_.close();
            showMessage(Word::spritesFailed);
            return;
        }
        records_ = std::move(*records);
        // The page buttons are made after the records are in place, so no page can be turned while
        // there are none.
        previous_ = pageButton(overlay_.chrome, PageTurn::back, [this] { turnBy(-1); });
        next_ = pageButton(overlay_.chrome, PageTurn::forward, [this] { turnBy(1); });
        showPage(0);
    }

    // A page exists when its first record does. With 25 records, page 2 starts at 20 and exists,
    // page 3 would start at 30 and does not. With exactly 20, page 2 does not exist either.
    bool hasPage(std::ptrdiff_t index) const { return index >= 0 && index * recordsOnPage < records_.size(); }

    // A dimmed button still takes taps, and this test makes them do nothing at either end.
    void turnBy(int step) {
        if (hasPage(pageIndex_ + step)) showPage(pageIndex_ + step);
    }

    // The old page is removed and `page_` replaced before any request goes out, because the
    // requests are bound to the new page. Answers still due for the old page belong to a group
    // that is gone, so they add no rows here. An empty catalogue gives an empty page 0 with both
    // buttons dimmed.
    void showPage(std::ptrdiff_t index) {
        pageIndex_ = index;
        previous_->setAlpha(hasPage(index - 1) ? 1 : inactiveAlpha);
        next_->setAlpha(hasPage(index + 1) ? 1 : inactiveAlpha);
        page_->remove();
        page_ = overlay_.content->add<Group>();
        rowCount_ = 0;
        list_->scrollTo(0);

        const std::size_t first = index * recordsOnPage;
        // The last page may be short: with 25 records, page 2 runs from 20 up to min(30, 25),
        // which makes five requests.
        for (std::size_t at = first; at < std::min(first + recordsOnPage, records_.size()); ++at) {
            fetch(records_[at].link, page_, [this, at](const HttpResponse& answer) {
                if (const Picture picture = pictureIn(answer)) addRow(records_[at], picture);
            });
        }
    }

    // Rows stand in the order of their arrival, so none moves from under a finger.
    void addRow(const SpriteRecord& record, const Picture& picture) {
        // `rowCount_` counts arrivals, so a picture that fails leaves no gap. The third arrival
        // starts at two row heights, and the scroll length below already counts three.
        const auto row = drawRow(*page_, rowCount_++ * rowHeight(), record.name, picture);
        pressable(row,
                  {.feedback = [row = row.get()](bool pressed) { row->setFill(pressed ? pressedFill : colors::row); },
                   .action = [this, record] { pick(record); },
                   .scroll = list_,
                   .isEnabled = [this] { return !isPicking_; }});
        list_->setScrollLength(rowCount_ * rowHeight() + roomForRoundButtons());
    }

    // Back abandons a pick: by the time its picture comes, the user may be anywhere and the object may be gone.
    void pick(const SpriteRecord& record) {
        const MediaEntry entry{record.name, funsP::takeMediumId(app.idObject, MediaKind::image)};
        setPicking(true);
        fetch(record.link, overlay_.chrome, [this, entry](const HttpResponse& answer) {
            // Comes before the test below, so that after a failure the list can be used again.
            setPicking(false);
            if (!pictureIn(answer)) return showMessage(Word::spritesFailed);
            // The bytes are stored as received. Decoding them above was a test that they make a
            // picture.
            funsP::addMedium(app.idObject, MediaKind::image, entry, answer.body);
            overlay_.close();
            onAdded_();
        });
    }

    void setPicking(bool isPicking) {
        isPicking_ = isPicking;
        overlay_.content->setAlpha(isPicking ? inactiveAlpha : 1);
    }

    Overlay overlay_;
    Action onAdded_;
    std::string baseAddress_;
    std::vector<SpriteRecord> records_;
    Ref<ScrollView> list_;
    Ref<Group> page_;
    Ref<Group> previous_;
    Ref<Group> next_;
    std::ptrdiff_t pageIndex_ = 0;
    int rowCount_ = 0;
    bool isPicking_ = false;
};

}  // namespace

void scene_readySprites(std::function<void()> onAdded, const std::string& baseAddress) {
    // The lambda borrows `onAdded` and moves from it, so it must run once, before this function
    // returns.
    showOverlay(app.scene, [&](const Overlay& overlay) {
        overlay.chrome->keep<SpriteLibrary>(overlay, std::move(onAdded), baseAddress);
    });
}

}  // namespace brimlake
