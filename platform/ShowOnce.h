#pragma once
// A window's set-up that runs at its first showing only (its FormShow), called
// from showEvent after the base class's; an exception it throws is reported
// there, so the window still shows.
//
//     void showEvent(QShowEvent *event) override
//     {
//         QDialog::showEvent(event);
//         showOnce_([this] { FormShow(); });
//     }

#include <utility>

#include "platform/ErrorHandler.h"

class ShowOnce {
public:
    template <typename F>
    void operator()(F &&formShow)
    {
        if (shown_)
            return;
        shown_ = true;
        Guarded(std::forward<F>(formShow));
    }

private:
    bool shown_ = false;
};
