/*
 * Sorts libcurl results into the net_error codes that the Internet port reports, with 0 for
 * success. Several libcurl codes share one answer, and one without a case of its own becomes
 * kInternalError.
 */
#include "curl_error_code.h"

#include "ports/internet.h"

#include <cerrno>

namespace quintaro {

int WinInetCodeOf(CURLcode code, long osErrno) {
    switch (code) {
    case CURLE_OK:
        return 0;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return net_error::kNameNotResolved;
    case CURLE_COULDNT_CONNECT:
        return net_error::kCannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return net_error::kTimeout;
    case CURLE_URL_MALFORMAT:
        return net_error::kInvalidUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return net_error::kUnrecognizedScheme;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        // libcurl gives the same code for many broken connections, so the system's errno decides:
        // ECONNRESET or EPIPE means that the other side closed it, anything else counts as
        // aborted.
        return osErrno == ECONNRESET || osErrno == EPIPE ? net_error::kConnectionReset
                                                         : net_error::kConnectionAborted;
    // The server closed the connection before the full body, or before sending anything.
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return net_error::kConnectionAborted;
    case CURLE_WEIRD_SERVER_REPLY:
        return net_error::kInvalidServerResponse;
    case CURLE_TOO_MANY_REDIRECTS:
        return net_error::kRedirectFailed;
    // CurlInternet also sets this code itself, when the wait hook asks to give up.
    case CURLE_ABORTED_BY_CALLBACK:
        return net_error::kOperationCancelled;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return net_error::kSecureFailure;
    default:
        return net_error::kInternalError;
    }
}

} // namespace quintaro
