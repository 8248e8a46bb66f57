#pragma once

namespace sarnel {

// What a message to the person is: news, a warning (nothing failed, but
// something needs their eye), or a failure. The bars show each in colours
// and with an icon of its own.
enum class NoticeKind { information, warning, error };

}  // namespace sarnel
