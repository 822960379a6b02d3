#pragma once
#include <curl/curl.h>

namespace quintaro {

// The WinINet code that stands for a failed libcurl transfer; osErrno tells a reset
// connection from other broken ones.
int WinInetCodeOf(CURLcode code, long osErrno);

} // namespace quintaro
