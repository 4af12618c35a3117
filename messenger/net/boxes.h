#pragma once
// Runs the boxes of the session: every box goes through the Prompter with the receive queue
// held (no datagram is handled while a person reads), and plain messages carry the product's
// caption.
#include "common/product.h"
#include "common/prompter.h"
#include "messenger/net/receivequeue.h"

#include <utility>

class Boxes final
{
public:
    Boxes(ReceiveQueue &queue, Prompter &prompter) : queue_(queue), prompter_(prompter) {}

    Prompter &prompter() { return prompter_; }

    // Runs `f` (which asks the Prompter) with the receive queue held.
    template <class F> auto hold(F &&f) { return queue_.withBoxOpen(std::forward<F>(f)); }

    // An information box with the product's caption.
    void message(const QString &text)
    {
        hold([&] { prompter_.message(text, Product::caption); });
    }

private:
    ReceiveQueue &queue_;
    Prompter &prompter_;
};
