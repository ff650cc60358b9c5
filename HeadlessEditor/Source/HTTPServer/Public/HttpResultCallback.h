#pragma once

#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

struct FHttpServerResponse;

/**
 * Completes a request. Call it once, from the game thread or any other thread, now or later; the
 * response goes back on the request's connection. Later calls are ignored.
 */
typedef TFunction<void(TUniquePtr<FHttpServerResponse>&& Response)> FHttpResultCallback;
