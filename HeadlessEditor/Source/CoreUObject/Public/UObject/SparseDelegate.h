// Sparse dynamic multicast delegates: DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE*(FName, OwningClass,
// MemberName, Type1, Name1, ...). Reflected as FMulticastSparseDelegateProperty members; the header
// tool registers the signature function as for other dynamic delegates.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ScriptDelegates.h"

// Every variant ignores OwningClass and MemberName and expands to the same declaration over
// FMulticastScriptDelegate. The variants therefore differ only in name, and the generated type
// never sees the parameter list.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE(TName, OwningClass, MemberName) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
// The variadic parameters (the Type and Name pairs) are dropped by the expansion, so a mismatch
// between the macro's suffix and the number of pairs given is not caught here.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_OneParam(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_TwoParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_ThreeParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FourParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FiveParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SixParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SevenParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_EightParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_NineParams(TName, OwningClass, MemberName, ...) HE_DECLARE_DYNAMIC_DELEGATE_TYPE(TName, FMulticastScriptDelegate, 2)
