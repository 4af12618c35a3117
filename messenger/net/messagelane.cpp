/*
 * Keeps waiting messages in a deque of source addresses, each holding a deque of sender identities
 * with their texts, and serves them round robin. popFrom is the one serving step shared by
 * popFront and inOrder. push files a text under its address, then its identity. dropForOther trims
 * the busiest address to make room. size_ and chars_ count every held text and follow each change.
 */
#include "messagelane.h"

#include <algorithm>

namespace
{
// "[PC1\ANN]" of "[PC1\ANN][PC2\BOB]ANN> text": who the message says it is from.
QString identityOf(const QString &text)
{
    // For "[PC1\ANN]x", end is 8 and the result is "[PC1\ANN]". Without a ']', every such text
    // shares the empty identity.
    const qsizetype end = text.indexOf(QLatin1Char(']'));
    return end < 0 ? QString() : text.left(end + 1);
}
} // namespace

void MessageLane::popFrom(std::deque<Source> &sources)
{
    // Takes the oldest text of the front sender of the front address. That sender then goes to the
    // back of its address, and the address to the back of the lane, each only while it still holds
    // texts.
    Source source = std::move(sources.front());
    sources.pop_front();
    Sender sender = std::move(source.senders.front());
    source.senders.pop_front();
    sender.texts.pop_front();
    --source.count;
    if (!sender.texts.empty())
        source.senders.push_back(std::move(sender));
    if (source.count > 0)
        sources.push_back(std::move(source));
}

void MessageLane::popFront()
{
    if (sources_.empty())
        return;
    chars_ -= front().size();
    --size_;
    popFrom(sources_);
}

void MessageLane::push(const QString &text, const QString &source)
{
    auto at = std::find_if(sources_.begin(), sources_.end(),
                           [&source](const Source &s) { return s.address == source; });
    if (at == sources_.end()) {
        sources_.push_back(Source{source, {}, 0});
        at = std::prev(sources_.end());
    }
    const QString identity = identityOf(text);
    auto sender = std::find_if(at->senders.begin(), at->senders.end(),
                               [&identity](const Sender &s) { return s.identity == identity; });
    if (sender == at->senders.end()) {
        at->senders.push_back(Sender{identity, {}});
        sender = std::prev(at->senders.end());
    }
    sender->texts.push_back(text);
    ++at->count;
    ++size_;
    chars_ += text.size();
}

QStringList MessageLane::inOrder() const
{
    QStringList all;
    all.reserve(size_);
    // Serving a copy with popFrom yields exactly the order popFront would.
    std::deque<Source> rest = sources_;
    while (!rest.empty()) {
        all << rest.front().senders.front().texts.front();
        popFrom(rest);
    }
    return all;
}

qsizetype MessageLane::countOf(const QString &source) const
{
    for (const Source &s : sources_) {
        if (s.address == source)
            return s.count;
    }
    return 0;
}

bool MessageLane::dropForOther(const QString &source)
{
    const auto largest =
        std::max_element(sources_.begin(), sources_.end(),
                         [](const Source &a, const Source &b) { return a.count < b.count; });
    // With the largest address at 5 and source at 4, 5 <= 4 + 1 refuses; at 3, one is dropped.
    // Since count then exceeds 1, the address stays nonempty after the drop.
    if (largest == sources_.end() || largest->address == source ||
        largest->count <= countOf(source) + 1)
        return false;
    // The newest message of the identity that holds the most there (a flood's forged
    // identities each hold few, a single flooder many) keeps every sender's order; the front
    // message, perhaps in the dispatcher's hands, is never the one dropped.
    auto most = largest->senders.begin();
    for (auto it = largest->senders.begin(); it != largest->senders.end(); ++it) {
        if (it->texts.size() >= most->texts.size())
            most = it;
    }
    Sender &sender = *most;
    if (largest == sources_.begin() && most == largest->senders.begin() &&
        sender.texts.size() == 1)
        return false;
    chars_ -= sender.texts.back().size();
    sender.texts.pop_back();
    if (sender.texts.empty())
        largest->senders.erase(most);
    --largest->count;
    --size_;
    return true;
}

void MessageLane::clear()
{
    sources_.clear();
    size_ = 0;
    chars_ = 0;
}
