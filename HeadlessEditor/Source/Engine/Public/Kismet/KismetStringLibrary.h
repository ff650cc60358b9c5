// UKismetStringLibrary: Blueprint string functions (the ones the demo and the pasted samples call;
// declared for their reflection).
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetStringLibrary.generated.h"

UCLASS(meta = (BlueprintThreadSafe, ScriptName = "StringLibrary"), MinimalAPI)
class UKismetStringLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, meta = (DisplayName = "To String (Integer)", CompactNodeTitle = "->", BlueprintAutocast), Category = "Utilities|String")
	static ENGINE_API FString Conv_IntToString(int32 InInt);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "To String (Float)", CompactNodeTitle = "->", BlueprintAutocast), Category = "Utilities|String")
	static ENGINE_API FString Conv_DoubleToString(double InDouble);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "To String (Name)", CompactNodeTitle = "->", BlueprintAutocast), Category = "Utilities|String")
	static ENGINE_API FString Conv_NameToString(FName InName);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "To String (Transform)", CompactNodeTitle = "->", BlueprintAutocast), Category = "Utilities|String")
	static ENGINE_API FString Conv_TransformToString(const FTransform& InTrans);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Append", CommutativeAssociativeBinaryOperator = "true"), Category = "Utilities|String")
	static ENGINE_API FString Concat_StrStr(const FString& A, const FString& B);

	UFUNCTION(BlueprintPure, Category = "Utilities|String")
	static ENGINE_API FString GetSubstring(const FString& SourceString, int32 StartIndex = 0, int32 Length = 1);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Not Equal (String)", CompactNodeTitle = "!=", Keywords = "!= not equal"), Category = "Utilities|String")
	static ENGINE_API bool NotEqual_StriStri(const FString& A, const FString& B);
};
