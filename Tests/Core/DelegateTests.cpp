/*
 * Tests single-cast and multicast delegates and the smart pointers they bind to. The tests cover
 * the binding kinds, payload arguments, shared-pointer bindings expiring with their object,
 * removal by object or handle, call order, and edits made during a broadcast. They also check
 * basic TSharedPtr, TWeakPtr, TUniquePtr, TFunction and TUniqueFunction ownership. FListener
 * derives from TSharedFromThis so a raw pointer to a shared object can still be bound as a
 * shared-pointer binding.
 */
#include "CoreTestUtils.h"

DECLARE_DELEGATE_RetVal_TwoParams(int32, FAddDelegate, int32, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FNotify, TArray<FString>&);

namespace
{
	class FListener : public TSharedFromThis<FListener>
	{
	public:
		explicit FListener(const TCHAR* InName) : Name(InName) {}
		void OnNotify(TArray<FString>& Log) { Log.Add(Name); }
		void OnNotifyWithPayload(TArray<FString>& Log, int32 Extra) { Log.Add(Name + FString::FromInt(Extra)); }
		// The Bias of 100 makes raw and shared-pointer bindings easy to tell apart: 1 + 2 gives
		// 103.
		int32 Add(int32 A, int32 B) const { return A + B + Bias; }
		FString Name;
		int32 Bias = 100;
	};

	int32 StaticAdd(int32 A, int32 B) { return A * B; }
}

TEST(Delegates, SingleCastBindings)
{
	FAddDelegate Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	Delegate.BindStatic(&StaticAdd);
	// StaticAdd returns the product, so 3 and 4 give 12.
	EXPECT_EQ(Delegate.Execute(3, 4), 12);
	Delegate.BindLambda([](int32 A, int32 B) { return A - B; });
	EXPECT_EQ(Delegate.Execute(3, 4), -1);
	FListener Raw(TEXT("raw"));
	Delegate.BindRaw(&Raw, &FListener::Add);
	EXPECT_EQ(Delegate.Execute(1, 2), 103);
	EXPECT_TRUE(Delegate.IsBoundToObject(&Raw));
	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());

	// Payload arguments come after the call's own.
	FSimpleDelegate WithPayload = FSimpleDelegate::CreateLambda([](const FString& Text, int32 Number, FString* Out) { *Out = Text + FString::FromInt(Number); }, FString(TEXT("n")), 7, &Raw.Name);
	// The payload "n" and 7 follow the call's (empty) arguments, so the lambda writes "n7" into
	// Raw.Name.
	EXPECT_TRUE(WithPayload.ExecuteIfBound());
	EXPECT_EQ(Raw.Name, TEXT("n7"));
}

TEST(Delegates, SharedPointerBindingExpiresWithTheObject)
{
	FAddDelegate Delegate;
	{
		TSharedRef<FListener> Listener = MakeShared<FListener>(TEXT("sp"));
		Delegate.BindSP(Listener, &FListener::Add);
		EXPECT_TRUE(Delegate.IsBound());
		EXPECT_EQ(Delegate.Execute(1, 1), 102);
	}
	// The listener's last strong reference went with the block, so the binding now reports
	// unbound.
	EXPECT_FALSE(Delegate.IsBound());

	FNotify Multicast;
	TArray<FString> Log;
	TSharedPtr<FListener> Alive = MakeShared<FListener>(TEXT("alive"));
	TSharedPtr<FListener> Dying = MakeShared<FListener>(TEXT("dying"));
	Multicast.AddSP(Alive.ToSharedRef(), &FListener::OnNotify);
	// The raw pointer is accepted because the object is already owned by a shared pointer.
	Multicast.AddSP(Dying.Get(), &FListener::OnNotify); // through TSharedFromThis
	Dying.Reset();
	Multicast.Broadcast(Log);
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("alive") }));
	EXPECT_TRUE(Multicast.IsBound());
	Alive.Reset();
	EXPECT_FALSE(Multicast.IsBound());
}

TEST(Delegates, MulticastRemoveAllAndHandles)
{
	FNotify Multicast;
	TArray<FString> Log;
	FListener First(TEXT("first"));
	FListener Second(TEXT("second"));
	Multicast.AddRaw(&First, &FListener::OnNotify);
	const FDelegateHandle SecondHandle = Multicast.AddRaw(&Second, &FListener::OnNotify);
	// The payload 5 is appended after the broadcast argument, so this binding logs "first5".
	Multicast.AddRaw(&First, &FListener::OnNotifyWithPayload, 5);
	const FDelegateHandle LambdaHandle = Multicast.AddLambda([](TArray<FString>& L) { L.Add(TEXT("lambda")); });

	Multicast.Broadcast(Log);
	// The most recently added binding runs first, as in the engine.
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("lambda"), TEXT("first5"), TEXT("second"), TEXT("first") }));

	// Both bindings to First are removed, the plain one and the one with a payload: 2.
	EXPECT_EQ(Multicast.RemoveAll(&First), 2);
	EXPECT_FALSE(Multicast.IsBoundToObject(&First));
	EXPECT_TRUE(Multicast.Remove(SecondHandle));
	// A handle whose binding is already gone removes nothing.
	EXPECT_FALSE(Multicast.Remove(SecondHandle));
	Log.Reset();
	Multicast.Broadcast(Log);
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("lambda") }));
	EXPECT_TRUE(Multicast.Remove(LambdaHandle));
	EXPECT_FALSE(Multicast.IsBound());
}

TEST(Delegates, BindingsRemovedDuringBroadcastDoNotRun)
{
	FSimpleMulticastDelegate Multicast;
	TArray<FString> Calls;
	FDelegateHandle Victim;
	Victim = Multicast.AddLambda([&Calls]() { Calls.Add(TEXT("victim")); });
	// The victim was added first, so it would run after this remover; it is removed before its
	// turn, and the lambda added here waits for the next broadcast.
	Multicast.AddLambda([&]() {
		Calls.Add(TEXT("remover"));
		Multicast.Remove(Victim);
		Multicast.AddLambda([&Calls]() { Calls.Add(TEXT("late")); });
	});
	Multicast.Broadcast();
	EXPECT_EQ(Calls, (TArray<FString>{ TEXT("remover") }));
	Calls.Reset();
	Multicast.Broadcast();
	// The newest binding, "late", runs first; this second run of the remover adds yet another
	// binding for later.
	EXPECT_EQ(Calls, (TArray<FString>{ TEXT("late"), TEXT("remover") }));
}

TEST(SharedPointers, BasicOwnership)
{
	TWeakPtr<FListener> Weak;
	{
		TSharedPtr<FListener> Shared(new FListener(TEXT("x")));
		Weak = Shared;
		TSharedRef<FListener> Ref = Shared.ToSharedRef();
		// Shared and Ref each hold a strong reference, giving 2; Weak does not count.
		EXPECT_EQ(Shared.GetSharedReferenceCount(), 2);
		EXPECT_EQ(Ref->AsShared(), Shared);
		EXPECT_TRUE(Weak.Pin().IsValid());
		// MakeShareable makes the new pointer the sole owner.
		TSharedPtr<FListener> FromProxy = MakeShareable(new FListener(TEXT("y")));
		EXPECT_TRUE(FromProxy.IsUnique());
	}
	// Both strong references ended with the block, so the object is gone and Pin returns null.
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Weak.Pin().IsValid());
	TUniquePtr<FString> Unique = MakeUnique<FString>(TEXT("u"));
	TUniquePtr<FString> Moved = MoveTemp(Unique);
	EXPECT_FALSE(Unique.IsValid());
	EXPECT_EQ(*Moved, TEXT("u"));
	TFunction<int32()> Copyable = [Value = 3]() { return Value; };
	TFunction<int32()> Copy = Copyable;
	EXPECT_EQ(Copy(), 3);
	TUniquePtr<int32> Owned = MakeUnique<int32>(9);
	// The lambda owns a move-only capture, which TUniqueFunction can hold.
	TUniqueFunction<int32()> MoveOnly = [Owned = MoveTemp(Owned)]() { return *Owned; };
	EXPECT_EQ(MoveOnly(), 9);
}
