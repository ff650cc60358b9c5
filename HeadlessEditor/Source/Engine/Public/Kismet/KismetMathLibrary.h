// UKismetMathLibrary: Blueprint math functions. Only the functions Blueprints of the demo and the
// pasted samples call are declared (for their reflection: nothing runs Blueprint code here).
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetMathLibrary.generated.h"

UCLASS(meta = (BlueprintThreadSafe, ScriptName = "MathLibrary"), MinimalAPI)
class UKismetMathLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Booleans
	UFUNCTION(BlueprintPure, meta = (DisplayName = "NOT Boolean", CompactNodeTitle = "NOT", Keywords = "! not negate"), Category = "Math|Boolean")
	static ENGINE_API bool Not_PreBool(bool A);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "AND Boolean", CompactNodeTitle = "AND", Keywords = "& and", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Boolean")
	static ENGINE_API bool BooleanAND(bool A, bool B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "NAND Boolean", CompactNodeTitle = "NAND", Keywords = "!& nand"), Category = "Math|Boolean")
	static ENGINE_API bool BooleanNAND(bool A, bool B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "OR Boolean", CompactNodeTitle = "OR", Keywords = "| or", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Boolean")
	static ENGINE_API bool BooleanOR(bool A, bool B);

	// Bytes
	UFUNCTION(BlueprintPure, meta = (DisplayName = "byte >= byte", CompactNodeTitle = ">=", Keywords = ">= greater"), Category = "Math|Byte")
	static ENGINE_API bool GreaterEqual_ByteByte(uint8 A, uint8 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Equal (Byte)", CompactNodeTitle = "==", Keywords = "== equal"), Category = "Math|Byte")
	static ENGINE_API bool EqualEqual_ByteByte(uint8 A, uint8 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Not Equal (Byte)", CompactNodeTitle = "!=", Keywords = "!= not equal"), Category = "Math|Byte")
	static ENGINE_API bool NotEqual_ByteByte(uint8 A, uint8 B);

	// Integers
	UFUNCTION(BlueprintPure, meta = (DisplayName = "int + int", CompactNodeTitle = "+", Keywords = "+ add plus", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer")
	static ENGINE_API int32 Add_IntInt(int32 A, int32 B = 1);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "int - int", CompactNodeTitle = "-", Keywords = "- subtract minus"), Category = "Math|Integer")
	static ENGINE_API int32 Subtract_IntInt(int32 A, int32 B = 1);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "int * int", CompactNodeTitle = "*", Keywords = "* multiply", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer")
	static ENGINE_API int32 Multiply_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "int > int", CompactNodeTitle = ">", Keywords = "> greater"), Category = "Math|Integer")
	static ENGINE_API bool Greater_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "int < int", CompactNodeTitle = "<", Keywords = "< less"), Category = "Math|Integer")
	static ENGINE_API bool Less_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Equal (Integer)", CompactNodeTitle = "==", Keywords = "== equal"), Category = "Math|Integer")
	static ENGINE_API bool EqualEqual_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Not Equal (Integer)", CompactNodeTitle = "!=", Keywords = "!= not equal"), Category = "Math|Integer")
	static ENGINE_API bool NotEqual_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise AND", CompactNodeTitle = "&", Keywords = "& and", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer")
	static ENGINE_API int32 And_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise OR", CompactNodeTitle = "|", Keywords = "| or", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer")
	static ENGINE_API int32 Or_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise XOR", CompactNodeTitle = "^", Keywords = "^ xor", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer")
	static ENGINE_API int32 Xor_IntInt(int32 A, int32 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise NOT", CompactNodeTitle = "~", Keywords = "~ not"), Category = "Math|Integer")
	static ENGINE_API int32 Not_Int(int32 A);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "To Float (Integer)", CompactNodeTitle = "->", Keywords = "cast convert", BlueprintAutocast), Category = "Math|Conversions")
	static ENGINE_API double Conv_IntToDouble(int32 InInt);

	// 64-bit integers
	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise AND", CompactNodeTitle = "&", Keywords = "& and", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer64")
	static ENGINE_API int64 And_Int64Int64(int64 A, int64 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise OR", CompactNodeTitle = "|", Keywords = "| or", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer64")
	static ENGINE_API int64 Or_Int64Int64(int64 A, int64 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise XOR", CompactNodeTitle = "^", Keywords = "^ xor", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Integer64")
	static ENGINE_API int64 Xor_Int64Int64(int64 A, int64 B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Bitwise NOT", CompactNodeTitle = "~", Keywords = "~ not"), Category = "Math|Integer64")
	static ENGINE_API int64 Not_Int64(int64 A);

	// Floats (double precision)
	UFUNCTION(BlueprintPure, meta = (DisplayName = "double + double", CompactNodeTitle = "+", Keywords = "+ add plus", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Float")
	static ENGINE_API double Add_DoubleDouble(double A, double B = 1.0);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "double - double", CompactNodeTitle = "-", Keywords = "- subtract minus"), Category = "Math|Float")
	static ENGINE_API double Subtract_DoubleDouble(double A, double B = 1.0);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "double * double", CompactNodeTitle = "*", Keywords = "* multiply", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Float")
	static ENGINE_API double Multiply_DoubleDouble(double A, double B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "double / double", CompactNodeTitle = "/", Keywords = "/ divide division"), Category = "Math|Float")
	static ENGINE_API double Divide_DoubleDouble(double A, double B = 1.0);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "double > double", CompactNodeTitle = ">", Keywords = "> greater"), Category = "Math|Float")
	static ENGINE_API bool Greater_DoubleDouble(double A, double B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "double < double", CompactNodeTitle = "<", Keywords = "< less"), Category = "Math|Float")
	static ENGINE_API bool Less_DoubleDouble(double A, double B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "double >= double", CompactNodeTitle = ">=", Keywords = ">= greater"), Category = "Math|Float")
	static ENGINE_API bool GreaterEqual_DoubleDouble(double A, double B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "double <= double", CompactNodeTitle = "<=", Keywords = "<= less"), Category = "Math|Float")
	static ENGINE_API bool LessEqual_DoubleDouble(double A, double B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Equal (Double)", CompactNodeTitle = "==", Keywords = "== equal"), Category = "Math|Float")
	static ENGINE_API bool EqualEqual_DoubleDouble(double A, double B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Sin (Radians)", CompactNodeTitle = "SIN", Keywords = "sine"), Category = "Math|Trig")
	static ENGINE_API double Sin(double A);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Cos (Radians)", CompactNodeTitle = "COS"), Category = "Math|Trig")
	static ENGINE_API double Cos(double A);

	UFUNCTION(BlueprintPure, Category = "Math|Float")
	static ENGINE_API double Lerp(double A, double B, double Alpha);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "FInterp To"), Category = "Math|Interpolation")
	static ENGINE_API double FInterpTo(double Current, double Target, double DeltaTime, double InterpSpeed);

	UFUNCTION(BlueprintPure, meta = (NotBlueprintThreadSafe), Category = "Math|Random")
	static ENGINE_API double RandomFloatInRange(double Min, double Max);

	// Vectors and rotators
	UFUNCTION(BlueprintPure, meta = (DisplayName = "vector * float", CompactNodeTitle = "*", Keywords = "* multiply"), Category = "Math|Vector")
	static ENGINE_API FVector Multiply_VectorFloat(FVector A, double B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "vector + vector", CompactNodeTitle = "+", Keywords = "+ add plus", CommutativeAssociativeBinaryOperator = "true"), Category = "Math|Vector")
	static ENGINE_API FVector Add_VectorVector(FVector A, FVector B);

	UFUNCTION(BlueprintPure, meta = (Keywords = "construct build rotation rotate rotator makerotator", NativeMakeFunc), Category = "Math|Rotator")
	static ENGINE_API FRotator MakeRotator(UPARAM(DisplayName = "X (Roll)") float Roll, UPARAM(DisplayName = "Y (Pitch)") float Pitch, UPARAM(DisplayName = "Z (Yaw)") float Yaw);

	UFUNCTION(BlueprintPure, meta = (Keywords = "rotation rotate"), Category = "Math|Vector")
	static ENGINE_API FVector GetForwardVector(FRotator InRot);

	// Names
	UFUNCTION(BlueprintPure, meta = (DisplayName = "Not Equal (Name)", CompactNodeTitle = "!=", Keywords = "!= not equal"), Category = "Utilities|Name")
	static ENGINE_API bool NotEqual_NameName(FName A, FName B);

	// Timespans
	UFUNCTION(BlueprintPure, meta = (DisplayName = "Timespan > Timespan", CompactNodeTitle = ">", Keywords = "> greater"), Category = "Math|Timespan")
	static ENGINE_API bool Greater_TimespanTimespan(FTimespan A, FTimespan B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Timespan < Timespan", CompactNodeTitle = "<", Keywords = "< less"), Category = "Math|Timespan")
	static ENGINE_API bool Less_TimespanTimespan(FTimespan A, FTimespan B);
};
