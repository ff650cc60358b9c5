// The garbage collector.
#include "ObjectSystemPrivate.h"
#include "Headless/GarbageCollection.h"

namespace
{
	/** Fields taken out of their structs, deleted by a later collection. */
	TArray<FField*>& RetiredFields()
	{
		static TArray<FField*>* Fields = new TArray<FField*>();
		return *Fields;
	}
}

void UE::CoreUObject::RetireProperties(UStruct* Struct)
{
	if (!Struct)
	{
		return;
	}
	for (FField* Field = Struct->ChildProperties; Field;)
	{
		FField* Next = Field->Next;
		Field->Next = nullptr;
		RetiredFields().Add(Field);
		Field = Next;
	}
	Struct->ChildProperties = nullptr;
	Struct->InvalidatePropertyIndex();
}

void UE::CoreUObject::RetireField(FField* Field)
{
	if (Field)
	{
		RetiredFields().Add(Field);
	}
}
