#pragma once
// The message lane of the receive queue, shared fairly among senders: messages wait per
// source address and, within an address, per sender identity, and the lane is served in
// rounds, one message of each address in turn and, within an address, of each identity in
// turn. Each sender's own messages keep their order. A flood from one host (under as many
// forged identities as it likes) therefore delays a colleague's message at another desk by
// no more than one message per flooding address, instead of by everything it sent first.
#include <QString>
#include <QStringList>

#include <deque>

class MessageLane final
{
public:
    bool isEmpty() const { return sources_.empty(); }
    qsizetype size() const { return size_; }
    qsizetype chars() const { return chars_; }
    // The message served next; the lane must not be empty.
    const QString &front() const { return sources_.front().senders.front().texts.front(); }
    // Removes the front message; its sender and its address go to the end of their rounds.
    void popFront();
    // `source`: the address the datagram came from (empty: unknown, one sender of its own).
    void push(const QString &text, const QString &source);
    // Every message in the order the lane serves them.
    QStringList inOrder() const;
    // To make room for a message from `source`: drops the newest message of the identity
    // that holds the most within the address that holds the most, when that is another
    // address holding more than `source` does. True when one was dropped.
    bool dropForOther(const QString &source);
    void clear();

private:
    struct Sender {
        QString identity;
        std::deque<QString> texts;
    };
    struct Source {
        QString address;
        std::deque<Sender> senders;
        qsizetype count = 0;
    };
    static void popFrom(std::deque<Source> &sources);
    qsizetype countOf(const QString &source) const;

    std::deque<Source> sources_;
    qsizetype size_ = 0;
    qsizetype chars_ = 0;
};
