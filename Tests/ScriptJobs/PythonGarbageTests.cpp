// Python wrappers and the garbage collector: a wrapper holds its object as the editor's does (it
// survives collections while Python refers to it and goes once Python lets go), and a wrapper of an
// object marked as garbage raises once the object is collected.
#include "ScriptJobsTestSupport.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
	TWeakObjectPtr<UObject> FindTransient(const TCHAR* Name)
	{
		return TWeakObjectPtr<UObject>(StaticFindObject(UObject::StaticClass(), GetTransientPackage(), Name));
	}
}

TEST_F(ScriptJobTest, PythonWrappersHoldTheirObjectsUntilPythonLetsGoOrTheObjectIsGarbage)
{
	LoadPython();
	ASSERT_TRUE(RunPython("import unreal\n"
						  "kept = unreal.new_object(unreal.BlueprintFactory, name='GCKeptByPython')\n"
						  "doomed = unreal.new_object(unreal.BlueprintFactory, name='GCDoomed')\n"))
		<< ::testing::PrintToString(PythonErrors());
	const TWeakObjectPtr<UObject> Kept = FindTransient(TEXT("GCKeptByPython"));
	const TWeakObjectPtr<UObject> Doomed = FindTransient(TEXT("GCDoomed"));
	ASSERT_TRUE(Kept.IsValid());
	ASSERT_TRUE(Doomed.IsValid());

	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	EXPECT_TRUE(Kept.IsValid()) << "nothing but the Python variable refers to it";
	EXPECT_TRUE(RunPython("assert kept.get_name() == 'GCKeptByPython'")) << ::testing::PrintToString(PythonErrors());

	Doomed->MarkAsGarbage();
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	EXPECT_EQ(Doomed.Get(true), nullptr) << "a wrapper does not keep an object marked as garbage";
	EXPECT_TRUE(RunPython("try:\n"
						  "    doomed.get_name()\n"
						  "    raise AssertionError('a wrapper of a collected object must raise')\n"
						  "except ValueError:\n"
						  "    pass\n"))
		<< ::testing::PrintToString(PythonErrors());

	ASSERT_TRUE(RunPython("del kept\nimport gc\ngc.collect()"));
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	EXPECT_EQ(Kept.Get(true), nullptr) << "freed once Python let go of it";
}
