#include "CoreTestUtils.h"

#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Headless/LaunchedURLs.h"
#include "Headless/PathsSetup.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

TEST(FPaths, PathTextHelpers)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{ FPaths::GetCleanFilename(TEXT("/a/b/File.tar.gz")), TEXT("File.tar.gz") },
		{ FPaths::GetCleanFilename(TEXT("C:\\x\\y.txt")), TEXT("y.txt") },
		{ FPaths::GetBaseFilename(TEXT("/a/b/File.tar.gz")), TEXT("File.tar") },
		{ FPaths::GetBaseFilename(TEXT("/a/b/File.txt"), false), TEXT("/a/b/File") },
		{ FPaths::GetBaseFilename(TEXT("/a.dir/File")), TEXT("File") },
		{ FPaths::GetExtension(TEXT("/a/b/File.JSON")), TEXT("JSON") },
		{ FPaths::GetExtension(TEXT("/a/b/File.json"), true), TEXT(".json") },
		{ FPaths::GetExtension(TEXT("/a.dir/File")), TEXT("") },
		{ FPaths::GetPath(TEXT("/a/b/File.txt")), TEXT("/a/b") },
		{ FPaths::GetPath(TEXT("File.txt")), TEXT("") },
		{ FPaths::GetPathLeaf(TEXT("/a/b/c/")), TEXT("c") },
		{ FPaths::GetPathLeaf(TEXT("/a/b/c")), TEXT("c") },
		{ FPaths::Combine(TEXT("/a"), TEXT("b/"), FString(TEXT("c.txt"))), TEXT("/a/b/c.txt") },
		{ FPaths::Combine(TEXT("Plugins"), TEXT("TrelvikConnector"), TEXT("Resources")), TEXT("Plugins/TrelvikConnector/Resources") },
		{ FPaths::ConvertRelativePathToFull(TEXT("/a/b/../c/./d//e")), TEXT("/a/c/d/e") },
		{ FPaths::ConvertRelativePathToFull(TEXT("/base/dir"), TEXT("../x")), TEXT("/base/x") },
		{ FPaths::ChangeExtension(TEXT("/a/File.txt"), TEXT("json")), TEXT("/a/File.json") },
		{ FPaths::MakeValidFileName(TEXT("a:b*c?"), u'_'), TEXT("a_b_c_") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected, ESearchCase::CaseSensitive)) << ToUtf8Std(Case.Actual) << " vs " << ToUtf8Std(Case.Expected);
	}
	EXPECT_TRUE(FPaths::IsRelative(TEXT("a/b")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("/a/b")));
	FString Dir(TEXT("C:\\Dir\\Sub\\"));
	FPaths::NormalizeDirectoryName(Dir);
	EXPECT_EQ(Dir, TEXT("C:/Dir/Sub"));
	FString Relative(TEXT("/p/Content/Textures/T.png"));
	EXPECT_TRUE(FPaths::MakePathRelativeTo(Relative, TEXT("/p/Config/DefaultEngine.ini")));
	EXPECT_EQ(Relative, TEXT("../Content/Textures/T.png"));
	EXPECT_FALSE(FPaths::IsRelative(FPaths::ConvertRelativePathToFull(TEXT("rel"))));
}

TEST(FPaths, ProjectFoldersFollowTheProjectFile)
{
	FTempDir Project;
	FPaths::SetProjectFilePath(Project / TEXT("Demo.uproject"));
	EXPECT_EQ(FPaths::ProjectDir(), Project.Path + TEXT("/"));
	EXPECT_EQ(FPaths::ProjectContentDir(), Project.Path + TEXT("/Content/"));
	EXPECT_EQ(FPaths::ProjectIntermediateDir(), Project.Path + TEXT("/Intermediate/"));
	EXPECT_EQ(FPaths::ProjectSavedDir(), Project.Path + TEXT("/Saved/"));
	EXPECT_EQ(FPaths::ProjectConfigDir(), Project.Path + TEXT("/Config/"));
	EXPECT_EQ(FPaths::ProjectPluginsDir(), Project.Path + TEXT("/Plugins/"));
	EXPECT_EQ(FPaths::GetProjectFilePath(), Project / TEXT("Demo.uproject"));
	FHeadlessPaths::SetEngineDir(Project / TEXT("Engine"));
	EXPECT_EQ(FPaths::EnginePluginsDir(), Project.Path + TEXT("/Engine/Plugins/"));
	FHeadlessPaths::ClearProjectFilePath();
	EXPECT_FALSE(FPaths::IsProjectFilePathSet());
}

TEST(FFileHelper, EncodingsReadBackTheSameText)
{
	FTempDir Dir;
	const FString Text(TEXT("line \u00E9 \u2014 \xD83D\xDE00 end"));
	struct FCase
	{
		FFileHelper::EEncodingOptions Encoding;
		int32 ExpectedFirstByte;
	};
	const FCase Cases[] = {
		{ FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, 'l' },
		{ FFileHelper::EEncodingOptions::ForceUTF8, 0xEF },
		{ FFileHelper::EEncodingOptions::ForceUnicode, 0xFF },
		{ FFileHelper::EEncodingOptions::AutoDetect, 0xFF },
	};
	for (const FCase& Case : Cases)
	{
		const FString File = Dir / TEXT("deep/folder/text.txt");
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *File, Case.Encoding));
		TArray<uint8> Bytes;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *File));
		EXPECT_EQ(Bytes[0], Case.ExpectedFirstByte);
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
		EXPECT_TRUE(Loaded.Equals(Text, ESearchCase::CaseSensitive)) << ToUtf8Std(Loaded);
	}
	// Plain ASCII with AutoDetect stays single-byte.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("ascii")), *(Dir / TEXT("a.txt"))));
	EXPECT_EQ(IFileManager::Get().FileSize(*(Dir / TEXT("a.txt"))), 5);
	// Invalid UTF-8 in a file reads as replacement characters.
	const uint8 Broken[] = { 'o', 'k', 0xC3, '!' };
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(MakeArrayView(Broken, 4), *(Dir / TEXT("broken.txt"))));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *(Dir / TEXT("broken.txt"))));
	EXPECT_EQ(Loaded, TEXT("ok\uFFFD!"));
	TArray<FString> Lines;
	FFileHelper::SaveStringToFile(FString(TEXT("one\r\ntwo\n\nthree")), *(Dir / TEXT("lines.txt")));
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *(Dir / TEXT("lines.txt"))));
	EXPECT_EQ(Lines, (TArray<FString>{ TEXT("one"), TEXT("two"), TEXT("three") }));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *(Dir / TEXT("missing.txt"))));
}

TEST(PlatformFile, FolderOperationsAndListings)
{
	FTempDir Dir;
	IPlatformFile& File = FPlatformFileManager::Get().GetPlatformFile();
	const FString Python = Dir / TEXT("Content/Python");
	EXPECT_FALSE(File.DirectoryExists(*Python));
	EXPECT_TRUE(File.CreateDirectoryTree(*Python));
	EXPECT_TRUE(File.CreateDirectoryTree(*Python));
	for (const TCHAR* Name : { TEXT("_TK_old.json"), TEXT("_tk_job.py"), TEXT("_tk_notes.txt"), TEXT("tk_nounderscore.json") })
	{
		FFileHelper::SaveStringToFile(FString(TEXT("x")), *(Python / Name));
	}
	TArray<FString> Found;
	File.FindFiles(Found, *Python, TEXT(".json"));
	File.FindFiles(Found, *Python, TEXT("py"));
	Found.Sort();
	EXPECT_EQ(Found, (TArray<FString>{ Python / TEXT("_tk_job.py"), Python / TEXT("_TK_old.json"), Python / TEXT("tk_nounderscore.json") }));

	TArray<FString> All;
	File.FindFilesRecursively(All, *Dir.Path, nullptr);
	EXPECT_EQ(All.Num(), 4);
	int32 Directories = 0;
	File.IterateDirectoryRecursively(*Dir.Path, [&Directories](const TCHAR*, bool bIsDirectory) {
		Directories += bIsDirectory ? 1 : 0;
		return true;
	});
	EXPECT_EQ(Directories, 2);

	const FString Source = Python / TEXT("_tk_job.py");
	EXPECT_TRUE(File.CopyFile(*(Dir / TEXT("copy.py")), *Source));
	EXPECT_EQ(File.FileSize(*(Dir / TEXT("copy.py"))), 1);
	EXPECT_TRUE(File.MoveFile(*(Dir / TEXT("moved.py")), *(Dir / TEXT("copy.py"))));
	EXPECT_FALSE(File.FileExists(*(Dir / TEXT("copy.py"))));
	EXPECT_TRUE(File.DeleteFile(*(Dir / TEXT("moved.py"))));
	EXPECT_FALSE(File.DeleteFile(*(Dir / TEXT("moved.py"))));
	EXPECT_EQ(File.FileSize(*(Dir / TEXT("nothing"))), -1);
	const FDateTime Stamp(2020, 5, 6, 7, 8, 9);
	File.SetTimeStamp(*Source, Stamp);
	EXPECT_EQ(File.GetTimeStamp(*Source), Stamp);
	EXPECT_EQ(File.GetTimeStamp(*(Dir / TEXT("nothing"))), FDateTime::MinValue());

	IFileHandle* Handle = File.OpenWrite(*(Dir / TEXT("handle.bin")));
	ASSERT_NE(Handle, nullptr);
	const uint8 Data[] = { 1, 2, 3, 4 };
	EXPECT_TRUE(Handle->Write(Data, 4));
	delete Handle;
	Handle = File.OpenRead(*(Dir / TEXT("handle.bin")));
	ASSERT_NE(Handle, nullptr);
	uint8 Back[2];
	EXPECT_TRUE(Handle->Seek(2));
	EXPECT_TRUE(Handle->Read(Back, 2));
	EXPECT_EQ(Back[1], 4);
	EXPECT_FALSE(Handle->Read(Back, 1));
	delete Handle;
	EXPECT_EQ(File.OpenRead(*Python), nullptr);

	TArray<FString> Names;
	IFileManager::Get().FindFiles(Names, *(Python / TEXT("*.json")), true, false);
	Names.Sort();
	EXPECT_EQ(Names, (TArray<FString>{ TEXT("_TK_old.json"), TEXT("tk_nounderscore.json") }));
	EXPECT_TRUE(File.DeleteDirectoryRecursively(*(Dir / TEXT("Content"))));
	EXPECT_FALSE(File.DirectoryExists(*(Dir / TEXT("Content"))));
}

TEST(PlatformProcess, LaunchURLIsRecordedNotRun)
{
	FHeadlessProcess::ClearLaunchedURLs();
	FString Error(TEXT("stale"));
	FPlatformProcess::LaunchURL(TEXT("https://example.invalid/docs"), nullptr, &Error);
	EXPECT_TRUE(Error.IsEmpty());
	EXPECT_EQ(FHeadlessProcess::GetLaunchedURLs(), (TArray<FString>{ TEXT("https://example.invalid/docs") }));
	EXPECT_TRUE(FString(FPlatformProcess::UserTempDir()).EndsWith(TEXT("/")));
	EXPECT_GT(FPlatformProcess::GetCurrentProcessId(), 0u);
	EXPECT_TRUE(FString(FPlatformProcess::ExecutablePath()).EndsWith(TEXT("CoreTests")));
}
