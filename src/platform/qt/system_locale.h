#pragma once
// The system's locale as the program needs it.

namespace tmk {

// True when the system's locale is Simplified Chinese (zh_CN): the program
// then starts in Chinese.
bool SystemLocaleIsSimplifiedChinese();

}  // namespace tmk
