#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "HttpResultCallback.h"

struct FHttpServerRequest;

/**
 * Handles a request routed to it, on the game thread. Returns true when it takes the request (and
 * then completes it through the callback, now or later); false passes the request on to the next
 * matching route, and to a 404 when none takes it.
 */
DECLARE_DELEGATE_RetVal_TwoParams(bool, FHttpRequestHandler, const FHttpServerRequest& /*Request*/, const FHttpResultCallback& /*OnComplete*/);
