#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "WizardPawn.generated.h"

class UCameraComponent;
class UInputComponent;
class UMotionControllerComponent;
class USceneComponent;
class USkeletalMeshComponent;
class USphereComponent;

UENUM(BlueprintType)
enum class EHandIndex : uint8
{
	LEFT,
	RIGHT,
	NONE
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBeginSpellGesture, int32, HandIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEndSpellGesture, int32, HandIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWandPickedUp, int32, HandIndexOfWand);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnWandDropped);

// The player's body in VR: a tracking origin carrying the headset camera and both tracked hands, each
// with a hand mesh and an interaction sphere. It turns grab and spell-gesture input into events that
// content implements or listens to.
UCLASS()
class QUILLMOOR_API AWizardPawn : public APawn
{
	GENERATED_BODY()

public:
	AWizardPawn();

	virtual void Tick(float DeltaSeconds) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Content calls this when the player picks a wand up; the hand goes to the listeners unchanged.
	UFUNCTION(BlueprintCallable, Category = "Wand")
	void EnableSpellCastingInput(int32 InHandIndex);

	// Content calls this when the player drops the wand.
	UFUNCTION(BlueprintCallable, Category = "Wand")
	void DisableSpellCastingInput();

protected:
	virtual void BeginPlay() override;

	UFUNCTION(BlueprintImplementableEvent, Category = "Grab")
	void GrabLeftPressed();

	UFUNCTION(BlueprintImplementableEvent, Category = "Grab")
	void GrabLeftReleased();

	UFUNCTION(BlueprintImplementableEvent, Category = "Grab")
	void GrabRightPressed();

	UFUNCTION(BlueprintImplementableEvent, Category = "Grab")
	void GrabRightReleased();

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	USceneComponent* VROrigin;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	UCameraComponent* Camera;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	UMotionControllerComponent* L_MotionController;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	USkeletalMeshComponent* L_HandMesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	USphereComponent* L_InteractionBubble;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	UMotionControllerComponent* R_MotionController;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	USkeletalMeshComponent* R_HandMesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Components")
	USphereComponent* R_InteractionBubble;

private:
	UPROPERTY(BlueprintAssignable, Category = "Spell Gestures")
	FOnBeginSpellGesture OnBeginSpellGesture;

	UPROPERTY(BlueprintAssignable, Category = "Spell Gestures")
	FOnEndSpellGesture OnEndSpellGesture;

	UPROPERTY(BlueprintAssignable, Category = "Wand")
	FOnWandPickedUp OnWandPickedUp;

	UPROPERTY(BlueprintAssignable, Category = "Wand")
	FOnWandDropped OnWandDropped;

	void InputGrabLeftPressed();
	void InputGrabLeftReleased();
	void InputGrabRightPressed();
	void InputGrabRightReleased();
	void InputSpellGestureLeftPressed();
	void InputSpellGestureLeftReleased();
	void InputSpellGestureRightPressed();
	void InputSpellGestureRightReleased();
};
