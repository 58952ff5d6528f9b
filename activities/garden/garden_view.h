// The garden, level 8: one long chain of chores. The yard is cleared of garbage, poos and leaves; the broken
// flower pot is binned and a new one filled, sown, watered and sunned; the dog house is swept, scrubbed, showered
// and given a new roof; then it is decorated, a gift box is opened and the dog walks in.
// Every object is built once, at construction, and parked until its chore moves it in. The chain is carried by a
// step code and a touch lock; the touch handlers pick, drag and release through one table of chores.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/activity_frame.h"
#include "platform/audio/audio.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene.h"

namespace sv {

class Node;
class Sprite;
class SkeletonNode;
class ParticleSystem;
class ProgressTimer;
class Hand_Indication;

class RudadAdaroDazivoView : public Layer {
 public:
  static std::unique_ptr<Scene> createScene();
  bool init() override;

  // The step code: what the scene waits for, and whether its tool is in the finger. A waiting code is tested by
  // touch began; its held code, one more, by touch moved and ended while the thing is in the finger.
  enum class Code : int {
    kStart = 0,
    kGarbage = 1,
    kGarbageHeld = 2,
    kPooMarker = 3,  // also what a bagged garbage piece leaves
    kPooOpening = 4,
    kPoo = 5,
    kPooHeld = 6,
    kPooBagged = 7,
    kBroom = 8,
    kBroomHeld = 9,
    kLeavesSwept = 10,
    kDustpan = 11,
    kDustpanHeld = 12,
    kDustpanTipped = 13,
    kBag = 14,
    kBagHeld = 15,
    kBagBinned = 16,
    kPotMarker = 17,
    kPotOpening = 18,
    kPotPiece = 19,
    kPotPieceHeld = 20,
    kPotBroom = 21,  // also what a binned pot piece leaves
    kPotBroomHeld = 22,
    kPotSwept = 23,
    kPotDustpan = 24,
    kPotDustpanHeld = 25,
    kSoilTipped = 26,
    kShovel = 27,
    kShovelHeld = 28,
    kScooped = 29,
    kSeeds = 30,
    kSeedsHeld = 31,
    kCan = 32,  // also what the poured seeds leave
    kCanHeld = 33,
    kSun = 34,  // also what the watering leaves
    kSunHeld = 35,
    kSunPlaced = 36,
    kHouseMarker = 37,
    kCobwebBroom = 38,  // also the house close-up opening
    kCobwebBroomHeld = 39,
    kBrush = 40,
    kBrushHeld = 41,
    kShower = 42,
    kShowerHeld = 43,
    kWashed = 44,
    kRoofMarker = 45,
    kBrokenRoof = 46,  // also the roof pop-up opening
    kBrokenRoofHeld = 47,
    kNewRoof = 48,
    kNewRoofHeld = 49,
    kDriller = 50,
    kDrillerHeld = 51,
    kHammer = 52,  // also the drilling and the nails
    kHammerHeld = 53,
    kHammering = 54,
  };
  // 0 free; 1 held (a pick or a tap: moved and ended act); 2 busy (a success: nothing acts until freed).
  enum class Lock : int { kFree = 0, kHeld = 1, kBusy = 2 };
  // Piece opacities double as their state.
  static constexpr std::uint8_t kWaiting = 255, kInFinger = 254, kBagged = 253;

  void ToolCome(int n);
  void ToolOut(int n);
  void touchmanage(float);
  void Show_Dustbin_Particle_Hint();
  void progressbar_Come(float);
  void progressbar_go(float);
  void drillsound(float);
  void hammersound(float);
  void nextmove();
  void doneshow();
  void Open_Change_Thumb();

  // Read by tests and by the player that plays the garden through.
  Code gardenState = Code::kStart;
  Lock touchLock = Lock::kFree;
  int selectedIndex = 0;
  int garbageCount = 0, pooCount = 0, sweepCount = 0, potPieceCount = 0, scoopCount = 0, washCount = 0;
  int giftBoxState = 0, decoVariant = 0;
  int doorDecorated = 0, wallDecorated = 0, roofDecorated = 0, flowersDecorated = 0;
  audio::SoundId toolSoundId = 0;
  Vec2 touchPoint, toolHome;
  std::array<Vec2, 5> giftBoxPlaces{};
  const ActivityFrame& frame() const { return frame_; }
  // A node's box in this layer's space, through the close-up it may sit in.
  Rect box(const Node* node) const;

  Hand_Indication* hand = nullptr;
  Layer *pooCloseUp = nullptr, *potCloseUp = nullptr, *houseCloseUp = nullptr, *roofPopUp = nullptr,
        *soilLayer = nullptr;

  // The main view.
  Sprite *gardenBackground = nullptr, *brokenPotView = nullptr, *potView = nullptr, *houseView = nullptr;
  Sprite *wallDecoView = nullptr, *doorDecoView = nullptr, *mainDoorDecoView = nullptr, *roofDecoView = nullptr,
         *flowerDecoView = nullptr, *panelItemDecoView = nullptr;
  Sprite *sidePotRight = nullptr, *sidePotLeft = nullptr;
  std::array<Sprite*, 4> yardPoos{};
  Sprite* yardPoo1 = nullptr;  // the first of them, which carries the marker
  std::array<Sprite*, 6> yardLeaves{};
  Sprite* giftBoxView = nullptr;

  // Garbage and the bag.
  Sprite *bagBack = nullptr, *leavesDrop = nullptr, *heldPoo = nullptr, *bagFront = nullptr;
  std::array<Sprite*, 7> garbagePieces{};
  std::array<ParticleSystem*, 7> garbageSparkles{};

  // The poo close-up.
  Sprite* pooCloseUpBackground = nullptr;
  std::array<Sprite*, 4> closeUpPoos{};
  std::array<Sprite*, 7> closeUpLeaves{};

  // The pot close-up and the new pot.
  Sprite *potCloseUpBackground = nullptr, *spilledMud = nullptr, *brokenPotPlant = nullptr;
  std::array<Sprite*, 3> potPieces{};  // the broken pot and its two pieces
  Sprite *newPot = nullptr, *potSoil1 = nullptr, *potPlant = nullptr, *potSoil2 = nullptr;
  Sprite *soilTrolley = nullptr, *shovel = nullptr, *shovelSoil = nullptr, *soilHeap = nullptr;
  ParticleSystem* shovelDust = nullptr;
  Sprite *seedsThumb = nullptr, *seedPacket = nullptr, *canThumb = nullptr, *wateringCan = nullptr, *sunThumb = nullptr,
         *sun = nullptr, *sunRays = nullptr;
  std::array<Sprite*, 4> seeds{};
  ParticleSystem* canShower = nullptr;

  // The house close-up.
  Sprite *houseCloseUpBackground = nullptr, *cleanHouse = nullptr, *houseCracks = nullptr;
  std::array<Sprite*, 3> houseDust{};
  std::array<Sprite*, 4> cobwebs{};
  std::array<Sprite*, 20> bubbles{};
  Sprite *wallDeco = nullptr, *doorDeco = nullptr, *mainDoorDeco = nullptr, *roofDeco = nullptr, *flowerDeco = nullptr,
         *panelItemDeco = nullptr;

  // Decoration thumbs, done buttons and the item panel; a row of four each.
  std::array<Sprite*, 4> categoryThumbs{}, doorThumbs{}, roofThumbs{}, wallThumbs{}, flowerThumbs{};
  Sprite *decoDoneButton = nullptr, *doneButton1 = nullptr, *doneButton2 = nullptr, *doneButton3 = nullptr;
  Sprite* itemPanel = nullptr;
  std::array<Sprite*, 5> panelItems{};

  // The roof pop-up.
  Sprite *roofShade = nullptr, *roofPanel = nullptr, *roofHouse = nullptr, *brokenRoof = nullptr, *newRoof = nullptr;
  std::array<Sprite*, 8> roofHoles{}, roofNails{}, nailHeads{};

  // The bin and the tools.
  Sprite *dustbin = nullptr, *binLid = nullptr, *binFront = nullptr;
  Sprite *drillerThumb = nullptr, *driller = nullptr, *hammerThumb = nullptr, *hammer = nullptr, *roofThumb = nullptr;
  Sprite *dustpan = nullptr, *dustpanLeaves = nullptr, *dustpanMud = nullptr, *mudDrop = nullptr, *broom = nullptr,
         *foldedBag = nullptr;
  Sprite *cobwebBroomThumb = nullptr, *cobwebBroom = nullptr, *brushThumb = nullptr, *brush = nullptr,
         *showerThumb = nullptr, *shower = nullptr;
  ParticleSystem* showerSpray = nullptr;

  // Gift boxes, the dog, the wash bar, the hit sprites and the finale.
  std::array<Sprite*, 5> giftBoxes{};
  SkeletonNode* dog = nullptr;
  Sprite* progressBack = nullptr;
  ProgressTimer* progressBar = nullptr;
  Sprite *tipProbe = nullptr, *bagDropZone = nullptr, *potDropZone = nullptr;
  ParticleSystem* finaleParticle = nullptr;

 private:
  struct Chore;
  static const Chore kChores[];
  enum class Family { kNone, kGarbage, kPoo, kPotPiece };

  // garden_setup.cpp: the objects of every chore, built once.
  void buildMainView();
  void buildGarbage();
  void buildPooCloseUp();
  void buildPot();
  void buildSeedsCanAndSun();
  void buildHouseCloseUp();
  void buildDecorationThumbs();
  void buildRoofPopUp();
  void buildBinAndTools();
  void buildFinale();
  void buildTopBar();

  // garden_chores.cpp: the handlers, and the pick, drag and release that every chore shares.
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  bool hit(const Node* node) const;
  bool overlaps(const Node* a, const Node* b) const;
  bool tryChore(const Chore& chore);
  Sprite* pieceUnderFinger(Family family);
  Sprite* piece(Family family, int index) const;
  Sprite* dragged(const Chore& chore) const;
  void drag(const Chore& chore);
  void release(const Chore& chore);
  void showDragHintFor(Code waiting, float delay);
  void set(Code code, Lock lock);
  void startToolLoop(const char* file);
  void resumeToolLoop();
  void stopToolLoop();
  // Sweeping and scrubbing tools work at their tip, this far from the finger.
  void placeTip(Vec2 offset);

  // garden_steps.cpp (with the step sequencer, ToolCome and ToolOut): motions that the chores share.
  void slideIn(Node* node, Vec2 to, float duration = 1, float wait = 0, bool sound = true);
  void slideOut(Node* node, Vec2 to, float duration = 1, float wait = 0, bool sound = true);
  void later(float seconds, std::function<void()> step);
  void pulse(Node* node);
  void bagWobble();
  void dropIn(Node* node, Vec2 at, float fall);
  void openCloseUp(Layer* closeUp);
  void shutCloseUp(Layer* closeUp, float wait);
  void flyInHandHome(Sprite* inHand, Sprite* thumb, Vec2 parking);
  // garden_yard.cpp: the bin, which three phases bring.
  void bringBin(Vec2 bin, Vec2 lid, float duration = 1);
  void sendBinAway(float wait);

  // garden_yard.cpp
  void bringBag();
  void showPooMarker();
  void openPooCloseUp();
  void bringPoos();
  void bringBroom();
  void offerDustpan();
  void bringBinForBag();
  void pickGarbage();
  void dragGarbage();
  void releaseGarbage();
  void pickPoo();
  void dragPoo();
  void releasePoo();
  void sweepLeaves();
  void sweepWithBroom(Sprite* const* targets, std::size_t count, int sweptZ, Code done, Sprite* onPan, int nextStep);
  void tipDustpanIntoBag();
  void liftBinLid();
  void lowerBinLid();
  void dropBagInBin();
  void garbageBagged();
  void pooBagged();
  void dustpanEmptied();
  void bagBinned();

  // garden_pot.cpp
  void showPotMarker();
  void openPotCloseUp();
  void bringPotPieces();
  void bringPotBroom();
  void bringBinForSoil();
  void bringNewPot();
  void bringSeeds();
  void bringCan();
  void bringSunThumb();
  void pickPotPiece();
  void dragPotPiece();
  void releasePotPiece();
  void lowerBinLidForPieces();
  void sweepPlantAndSoil();
  void tipDustpanIntoBin();
  void scoopSoil();
  void pourSeeds();
  void waterPot();
  void placeSun();
  void flyHomeAfterWork(Sprite* tool);
  void giveToThumbTarget(Sprite* thumb, Sprite* target);
  void potPieceBinned();
  void soilBinned();
  void shovelAway();
  void seedsAway();
  void canAway();
  void potDone();

  // garden_wash.cpp
  void showHouseMarker();
  void openHouseCloseUp();
  void offerWashThumb(int tool);
  void offerCobwebBroom();
  void offerBrush();
  void offerShower();
  void takeWashTool();
  Rect washBox(const Node* item) const;
  void wipeCobwebs();
  void scrubBubbles();
  void rinseHouse();
  void washToolDone(int tool);
  void washToolAway(int tool);
  void addToBar(float percent);

  // garden_roof.cpp
  void showRoofMarker();
  void openRoofPopUp();
  void bringBinForRoof();
  void liftRoofBinLid();
  void lowerRoofBinLid();
  void dropRoofInBin();
  void roofBinned();
  void bringRoofThumb();
  void placeNewRoof();
  void bringDriller();
  void startDrilling();
  void drillerAway();
  void dropNails();
  void bringHammer();
  void startHammering();
  void roofDone();

  // garden_decoration.cpp
  void bringCategoryRow();
  void riseRow(const std::array<Sprite*, 4>& row);
  void decorationTests();
  void thumbTests();
  void chooseCategory(int category);
  void chooseVariant(int category, int n);
  void backToCategories();
  void decorationDone();
  void bringItemPanel();
  void chooseItem(int k);
  void itemChosen();
  void showDecorationOnMainView();
  void offerGiftBox();
  void giftBoxTests();
  void openGiftBox();
  void chooseBox(int k);
  void boxChosen();
  void startFinale();

  ActivityFrame frame_;
};

}  // namespace sv
