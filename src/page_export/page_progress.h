#pragma once

namespace sarnel {

// What the page writer tells as it goes and asks whether to go on, on the
// thread that writes: a view of the work's progress that may stop it.
class PageProgress {
public:
    virtual ~PageProgress() = default;

    // Page `page` (from 0) of `count` is drawn next; false stops the writing
    // there, which then leaves nothing behind.
    virtual bool goOn(int page, int count) = 0;
};

}  // namespace sarnel
