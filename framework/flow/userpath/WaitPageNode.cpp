#include "framework/flow/userpath/WaitPageNode.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/pages/Page.h"

#include <algorithm>
#include <memory>

namespace Korvane::UI {
namespace {

// Leaves the page system's event when the run ends or its routine is dropped mid-wait.
class ShowListener {
public:
    explicit ShowListener(Event<std::shared_ptr<Page>>::Token token) : token(token) {}
    ShowListener(const ShowListener&) = delete;
    ShowListener& operator=(const ShowListener&) = delete;
    ~ShowListener() { Page::onShow().Remove(token); }

private:
    Event<std::shared_ptr<Page>>::Token token;
};

} // namespace

Enumerator WaitPageNode::Logic() {
    // Shared with the handler: the run may end (and its frame go) while the event still holds it.
    auto shown = std::make_shared<bool>(false);
    const std::vector<std::string> awaited = pages;
    {
        const ShowListener listener(Page::onShow().Add([shown, awaited](std::shared_ptr<Page> page) {
            if (page && std::find(awaited.begin(), awaited.end(), page->id) != awaited.end()) *shown = true;
        }));
        while (!*shown) co_yield nullptr;
    }
    Enumerator settle = Page::WaitAnimation();
    co_yield settle;
}

void WaitPageNode::Serialize(Serialization::Writer& writer) const {
    UserPathFilter::Serialize(writer);
    writer.Write("pages", pages);
}

void WaitPageNode::Deserialize(const Serialization::Reader& reader) {
    UserPathFilter::Deserialize(reader);
    pages.clear();
    for (const std::string& page : reader.ReadCollection<std::string>("pages")) pages.push_back(page);
}

} // namespace Korvane::UI
