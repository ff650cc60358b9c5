#pragma once

#include "CoreMinimal.h"

/**
 * An absolute URL path such as "/trelvik/status". Repeated slashes are folded and a trailing
 * slash is dropped (except for the root "/").
 */
struct HTTPSERVER_API FHttpPath
{
	FHttpPath() = default;
	FHttpPath(FString InPath);

	const FString& GetPath() const { return Path; }
	void SetPath(FString InPath);

	/** Splits the path into its segments ("/a/b" gives "a", "b"); returns their number. */
	int32 GetPathTokens(TArray<FString>& OutPathTokens) const;

	/**
	 * Makes the path relative to OtherPath when it starts with it (segment by segment, ignoring
	 * case): "/a/b/c" relative to "/a" is "/b/c", relative to "/a/b/c" it is "/".
	 */
	void MakeRelative(const FString& OtherPath);

	bool IsRoot() const;

	/** True when the path is absolute (starts with '/'). */
	bool IsValidPath() const;

private:
	FString Path;
};
