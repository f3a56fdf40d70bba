#include "Engine/Engine.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Steps of a quarter second, which floating point holds exactly.
	const float Quarter = 0.25f;

	class FOnScreenDebugMessagesTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Engine = NewObject<UEngine>(GetTransientPackage());
			Engine->AddToRoot();
		}
		void TearDown() override { Engine->RemoveFromRoot(); }

		void Add(int32 Key, float TimeToDisplay, const TCHAR* Text)
		{
			Engine->AddOnScreenDebugMessage(Key, TimeToDisplay, FColor::Red, FString(Text));
		}
		std::vector<FString> Shown() const
		{
			std::vector<FString> Texts;
			for (const FOnScreenDebugRequest& Message : Engine->GetOnScreenDebugRequests())
			{
				Texts.push_back(Message.DebugMessage);
			}
			return Texts;
		}

		UEngine* Engine = nullptr;
	};

	struct FDisplayCase
	{
		float TimeToDisplay;
		int32 QuartersOnScreen;
	};

	void PrintTo(const FDisplayCase& Case, std::ostream* Stream)
	{
		*Stream << Case.TimeToDisplay << " seconds";
	}

	class FOnScreenDebugMessageLifetimeTest : public FOnScreenDebugMessagesTest, public testing::WithParamInterface<FDisplayCase>
	{
	};

	class FAnnouncementCounter
	{
	public:
		void Count(const FOnScreenDebugRequest& Request) { Texts.push_back(Request.DebugMessage); }

		std::vector<FString> Texts;
	};
}

// A message stays on screen until the frames since its request add up to its display time.
TEST_P(FOnScreenDebugMessageLifetimeTest, StaysForItsDisplayTime)
{
	Add(-1, GetParam().TimeToDisplay, TEXT("brief"));

	for (int32 Quarters = 1; Quarters < GetParam().QuartersOnScreen; ++Quarters)
	{
		Engine->Tick(Quarter);
		ASSERT_EQ(Engine->GetOnScreenDebugRequests().Num(), 1) << "gone after " << Quarters << " quarters";
	}
	Engine->Tick(Quarter);
	EXPECT_EQ(Engine->GetOnScreenDebugRequests().Num(), 0);
}

INSTANTIATE_TEST_SUITE_P(DisplayTimes, FOnScreenDebugMessageLifetimeTest,
	testing::Values(FDisplayCase{1.0f, 4}, FDisplayCase{0.3f, 2}, FDisplayCase{0.f, 1}, FDisplayCase{-1.f, 1}));

TEST_F(FOnScreenDebugMessagesTest, MessagesWithoutAKeyAddUpAndExpireEachInItsTime)
{
	Add(-1, 1.0f, TEXT("first"));
	Engine->Tick(Quarter);
	Add(-1, 1.0f, TEXT("second"));
	Add(-1, 1.0f, TEXT("second"));
	EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("first")), FString(TEXT("second")), FString(TEXT("second"))}));

	Engine->Tick(3 * Quarter);
	EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("second")), FString(TEXT("second"))}));
	Engine->Tick(Quarter);
	EXPECT_TRUE(Shown().empty());
}

TEST_F(FOnScreenDebugMessagesTest, AKeyedMessageTakesThePlaceOfTheOneWithItsKeyAndStartsItsTimeAgain)
{
	Add(7, 1.0f, TEXT("seven"));
	Add(8, 1.0f, TEXT("eight"));
	Engine->Tick(2 * Quarter);
	Add(7, 1.0f, TEXT("seven again"));
	EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("seven again")), FString(TEXT("eight"))}));

	Engine->Tick(2 * Quarter);
	EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("seven again"))}));
	Engine->Tick(2 * Quarter);
	EXPECT_TRUE(Shown().empty());
}

TEST_F(FOnScreenDebugMessagesTest, EveryRequestIsAnnouncedOnceAsItIsMade)
{
	FAnnouncementCounter Counter;
	Engine->OnScreenDebugMessageAdded().BindRaw(&Counter, &FAnnouncementCounter::Count);

	Add(-1, 0.f, TEXT("a"));
	Add(3, 1.0f, TEXT("b"));
	Add(3, 1.0f, TEXT("c"));
	EXPECT_EQ(Counter.Texts, (std::vector<FString>{FString(TEXT("a")), FString(TEXT("b")), FString(TEXT("c"))}));
	Engine->Tick(Quarter);
	Add(-1, 0.f, TEXT("a"));

	EXPECT_EQ(Counter.Texts.size(), 4u);
	EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("c")), FString(TEXT("a"))}));
}

// A cast every frame of a long run at 90 frames a second: only the last second's messages remain.
TEST_F(FOnScreenDebugMessagesTest, ALongRunKeepsOnlyTheMessagesStillOnScreen)
{
	for (int32 Frame = 0; Frame < 90 * 600; ++Frame)
	{
		Add(-1, 1.0f, TEXT("C++"));
		Engine->Tick(1.f / 90.f);
	}

	EXPECT_LE(Engine->GetOnScreenDebugRequests().Num(), 91);
	EXPECT_GE(Engine->GetOnScreenDebugRequests().Num(), 89);
}
