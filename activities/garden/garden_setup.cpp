// The garden's construction: every object of every chore, built once and parked until its chore brings it in.
#include <cstdio>
#include <string>

#include "activities/garden/garden_places.h"
#include "activities/garden/garden_view.h"
#include "activities/garden/hand_indication.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/progress_timer.h"

namespace sv {
namespace {

using namespace garden;

// The pattern must hold exactly one %d. A name is cut at 63 characters, which would give a wrong
// file name rather than an error; the patterns here stay well below that.
std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// The parent owns the sprite, and the returned pointer borrows it for as long as the parent keeps
// the child. The position is set first, because the move empties the local pointer.
Sprite* add(Node* parent, const std::string& file, Vec2 at, int z = 0) {
  auto s = Sprite::create(file);
  s->setPosition(at);
  return parent->addChild(std::move(s), z);
}

Sprite* addHidden(Node* parent, const std::string& file, Vec2 at, int z = 0) {
  Sprite* s = add(parent, file, at, z);
  s->hide();
  return s;
}

ParticleSystem* addParticles(Node* parent, const std::string& file, Vec2 at, float scale, int z = 0) {
  auto p = ParticleSystem::create(file);
  p->setPosition(at);
  p->setScale(scale);
  return parent->addChild(std::move(p), z);
}

// With the layer at 0, 0, its children use the view's own coordinates once the layer is at full
// scale.
Layer* addCloseUp(Node* parent) {
  Layer* layer = parent->addChild(std::make_unique<Layer>());
  layer->setPosition(0, 0);
  return layer;
}

// The done buttons call for a tap whenever they are on screen.
void pulseForever(Node* node) { node->run(repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1)))); }

// These three give parking places. One coordinate is kept, so the slide between the parked place
// and the rest place is a straight line along one axis.
Vec2 below(Vec2 p) { return {p.x, p.y - kParkedAside}; }
Vec2 rightOf(Vec2 p) { return {p.x + kParkedAside, p.y}; }
Vec2 leftOf(Vec2 p) { return {p.x - kParkedAside, p.y}; }

constexpr Vec2 kYardPoos[] = {{357.4f, 310.9f}, {373.8f, 470.5f}, {325.6f, 153.5f}, {284.7f, 339.3f}};
constexpr Vec2 kYardLeaves[] = {{335.9f, 387.6f}, {492.5f, 152.8f}, {636.9f, 89.0f},
                                {173.1f, 329.3f}, {624.6f, 522.0f}, {519.2f, 349.3f}};
constexpr Vec2 kGarbage[] = {{652.7f, 229.2f}, {401.8f, 179.9f}, {441.0f, 376.8f}, {472.6f, 279.0f},
                             {476.6f, 453.8f}, {40.5f, 279.8f},  {339.1f, 229.7f}};
constexpr Vec2 kCloseUpPoos[] = {{220, 733}, {157, 494}, {584, 337}, {631, 624}};
constexpr Vec2 kCloseUpLeaves[] = {{184, 643}, {553, 523}, {323, 397}, {386, 580}, {671, 428}, {493, 722}, {349, 773}};
constexpr Vec2 kHouseDust[] = {{572.4f, 493.6f}, {322.6f, 665.5f}, {322.6f, 447.5f}};
constexpr Vec2 kCobwebs[] = {{280.6f, 368.5f}, {286.7f, 455.2f}, {518.1f, 655.5f}, {232.4f, 674.7f}};
constexpr Vec2 kBubbles[] = {
    {443.4f, 721.6f}, {380.9f, 646.3f}, {322.6f, 567.3f}, {306.2f, 470.5f},  {303.1f, 373.1f},
    {367.6f, 293.2f}, {404.5f, 390.0f}, {405.5f, 494.3f}, {455.7f, 591.1f},  {538.6f, 667.1f},
    {609.3f, 591.8f}, {615.4f, 492.0f}, {616.5f, 381.5f}, {206.85f, 358.5f}, {202.8f, 456.0f},
    {212.0f, 551.9f}, {179.2f, 636.3f}, {280.6f, 656.3f}, {214.0f, 717.7f},  {336.9f, 726.9f},
};
// The order here is the order of the work: the roof steps use the same index for the hole, its
// nail and the tools' places, and test the touch against the first entry.
constexpr Vec2 kRoofHoles[] = {{267.3f, 673.2f}, {235.5f, 634.0f}, {195.6f, 595.7f}, {157.7f, 567.3f},
                               {334.9f, 532.0f}, {361.5f, 566.5f}, {394.2f, 612.6f}, {421.9f, 661.7f}};
// The nails wait this far above their holes.
constexpr Vec2 kNailParked{10, 1015};
constexpr Vec2 kPanelItems[] = {{179, 100}, {279, 96}, {379, 91}, {496, 94}, {603, 91}};
constexpr Vec2 kGiftBoxPlaces[] = {{520, 149}, {407, 223}, {369, 337}, {415, 456}, {518, 552}};
constexpr Vec2 kGiftBoxesWait{585, 374};

}  // namespace

std::unique_ptr<Scene> RudadAdaroDazivoView::createScene() { return makeScene<RudadAdaroDazivoView>(); }

bool RudadAdaroDazivoView::init() {
  if (!Layer::init()) return false;
  frame_.open(this, "RudadAdaroDazivoViewScreen");

  // The hand is built first and its pointer is also kept in Hand_RudadAdaroDazivo_View, because
  // the steps reach for it to show arrows and particles. Its z of 20 puts it above the tools and
  // the bin, while the gift boxes at 110 and the finale at 1000 pass over it.
  hand = addChild(std::make_unique<Hand_Indication>(), 20);
  hand->init();
  Hand_RudadAdaroDazivo_View = hand;
  for (Sprite* s : {hand->glideHand, hand->glideHand2, hand->tapMarker}) s->setFile("BathView_Qel_Hand_Indication.png");

  buildMainView();
  buildGarbage();
  buildPooCloseUp();
  buildPot();
  buildSeedsCanAndSun();
  buildHouseCloseUp();
  buildDecorationThumbs();
  buildRoofPopUp();
  buildBinAndTools();
  buildFinale();
  buildTopBar();
  // The loop runs over the member's size, so that array must not be longer than kGiftBoxPlaces,
  // which has five entries.
  for (std::size_t k = 0; k < giftBoxPlaces.size(); ++k) giftBoxPlaces[k] = kGiftBoxPlaces[k];

  frame_.startWobble();
  // No cancel handler: a touch the system takes away leaves the tool in the finger, and the next touch carries it.
  frame_.listen([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                [this](const Touch& t) { onTouchEnded(t); }, true);
  // The steps work on the sprites built above, so the first may start only when they exist. From
  // here on the chores call one another through ToolCome and ToolOut.
  ToolCome(1);
  Show_Dustbin_Particle_Hint();
  return true;
}

void RudadAdaroDazivoView::buildMainView() {
  gardenBackground = add(this, "Main-BGpgn.png", {384, 512});
  brokenPotView = add(this, "Broken_potfullpgn.png", {419, 555});
  potView = addHidden(this, "Pot_usepgn.png", {452, 594});
  houseView = add(this, "Housepgn.png", {107, 571});
  houseView->setScale(0.85f);
  // The house close-up builds a second set of these six from the same picture files at its own
  // coordinates, so a change of picture has to be made in both places.
  wallDecoView = addHidden(this, "MainWallpgn.png", {353, 466});
  doorDecoView = addHidden(this, "Door1pgn.png", {451, 414});
  mainDoorDecoView = addHidden(this, "Main-Doorpgn.png", {365, 403});
  roofDecoView = addHidden(this, "Roofpgn.png", {370, 614});
  flowerDecoView = addHidden(this, "Flower_Use4pgn.png", {365, 405});
  panelItemDecoView = addHidden(this, "051_05usepgn.png", {453, 637});
  sidePotRight = add(this, "Pot_usepgn.png", {692, 597});
  sidePotLeft = add(this, "Pot_usepgn.png", {569, 597});
  for (int k = 0; k < 4; ++k) yardPoos[k] = add(this, numbered("Poo%dpgn.png", k + 1), kYardPoos[k]);
  yardPoo1 = yardPoos[0];
  for (int k = 0; k < 6; ++k) yardLeaves[k] = add(this, numbered("Leaf_%dpgn.png", k + 1), kYardLeaves[k]);
  giftBoxView = add(this, "01boxusedecopgn.png", {661.4f, 387.7f});
}

void RudadAdaroDazivoView::buildGarbage() {
  // The bag is two sprites at z 2 and 4, so that leavesDrop at 3 lies between its back and its
  // front and looks as if it were inside.
  bagBack = add(this, "GarbageBag_Use1pgn.png", {-322, 135}, 2);
  leavesDrop = addHidden(this, "Garbage_use1pgn.png", {86, 59}, 3);
  for (int k = 0; k < 7; ++k) {
    garbagePieces[k] = add(this, numbered("garbagestartthumb%d.png", k + 1), kGarbage[k]);
    garbageSparkles[k] = addParticles(this, "PA_Dustbin_Particle.plist", kGarbage[k], 0.7f, 2);
    garbageSparkles[k]->hide();
  }
  heldPoo = addHidden(this, "Poo_11pgn.png", {2000, 2000});
  bagFront = add(this, "GarbageBag_Usepgn.png", leftOf(kBagPlace), 4);
}

void RudadAdaroDazivoView::buildPooCloseUp() {
  pooCloseUp = addCloseUp(this);
  // Scale 0 keeps the close-up out of sight until openCloseUp scales it to 1, so its children need
  // no hiding of their own.
  pooCloseUp->setScale(0);
  pooCloseUpBackground = add(pooCloseUp, "Bg1gardenpgn.png", {384, 512});
  for (int k = 0; k < 4; ++k) closeUpPoos[k] = add(pooCloseUp, numbered("Poo_%dpgn.png", k + 1), kCloseUpPoos[k]);
  for (int k = 0; k < 7; ++k) closeUpLeaves[k] = add(pooCloseUp, numbered("Leaf_%dpgn.png", k + 1), kCloseUpLeaves[k]);
}

void RudadAdaroDazivoView::buildPot() {
  potCloseUp = addCloseUp(this);
  potCloseUp->setScale(0);
  potCloseUpBackground = add(potCloseUp, "Bg2gardenpgn.png", {384, 512});
  spilledMud = add(potCloseUp, "MUD_Spread2pgn.png", {415.8f, 476.9f});
  potPieces[0] = add(potCloseUp, "Broken_Potpgn.png", {375, 616});
  brokenPotPlant = add(potCloseUp, "Broken_PotPlantpgn.png", {205.6f, 576.1f});
  potPieces[1] = add(potCloseUp, "PotPieces_Thumbpgn.png", {529.6f, 456.9f});
  potPieces[2] = add(potCloseUp, "PotPieces_Thumb2pgn.png", {443.8f, 395.8f});
  // From here the pot, its soil and its plant are children of the view, not of the close-up, so
  // they do not grow or shrink with it.
  newPot = add(this, "NewPot_Usepgn.png", leftOf({244, 400}));
  potSoil1 = add(this, "Pot_Mud1pgn.png", {248, 474});
  // The soil is made transparent rather than hidden, so a change of opacity alone brings it up.
  potSoil1->setOpacity(0);
  potPlant = addHidden(this, "Plant-1pgn.png", {267, 540});
  potSoil2 = add(this, "Pot_Mud2pgn.png", {239, 480});
  potSoil2->setOpacity(0);

  soilLayer = addCloseUp(this);
  // Unlike the close-ups, this layer keeps its full scale and waits to the side: the trolley at
  // 495 stands at 1495 in the view, and comes to its proper place when the layer is moved to x 0.
  soilLayer->setPosition(1000, 0);
  soilTrolley = add(soilLayer, "Mud_Trollypgn.png", {495, 192});
  shovel = add(soilLayer, "Solvepgn.png", {597, 373});
  // Soil and dust are children of the shovel, so they travel with it, and their positions count
  // from the shovel, not from the layer.
  shovelSoil = add(shovel, "Solve_mudpgn.png", {59, 51});
  shovelDust = addParticles(shovel, "greenDustnewshowel.plist", {16, 5}, 1);
  shovelDust->hide();
  soilHeap = add(soilLayer, "Mudpgn.png", {453, 321});
}

void RudadAdaroDazivoView::buildSeedsCanAndSun() {
  seedsThumb = add(this, "Seeds_Thumbpgn.png", rightOf(kSeedsRest));
  seedPacket = addHidden(this, "Seeds_Usepgn.png", {339, 656});
  // The reference is needed: without it the new pointers would go into a copy and the array would
  // not be filled.
  for (Sprite*& seed : seeds) seed = addHidden(this, "Seed_usepgn.png", {241, 559});
  // A tool is a pair: a thumb that slides in, and a hidden sprite for use in the hand. The can and
  // the sun share kThumbRest, so the first thumb has to be gone before the second arrives.
  canThumb = add(this, "WaterCan_thumbpgn.png", rightOf(kThumbRest));
  wateringCan = addHidden(this, "WaterCan_Usepgn.png", {459, 786});
  canShower = addParticles(wateringCan, "hand_spa_shower.plist", {9, 50}, 0.6f);
  canShower->hide();
  sunThumb = add(this, "Sunpgn.png", rightOf(kThumbRest));
  sun = addHidden(this, "Sunpgn.png", {513, 798});
  sunRays = add(sun, "Rayspgn.png", {100, 123}, sun->localZ() - 1);
  sunRays->run(repeatForever(rotateTo(2, 720)));
}

void RudadAdaroDazivoView::buildHouseCloseUp() {
  houseCloseUp = addCloseUp(this);
  houseCloseUpBackground = add(houseCloseUp, "Main-BGpgn.png", {384, 512});
  cleanHouse = add(houseCloseUp, "Housecleanpgn.png", {394, 515});
  houseCracks = add(houseCloseUp, "Crackspgn.png", {266, 652});
  for (int k = 0; k < 3; ++k) houseDust[k] = add(houseCloseUp, numbered("Dust_%dpgn.png", k + 1), kHouseDust[k]);
  for (int k = 0; k < 4; ++k) cobwebs[k] = add(houseCloseUp, numbered("Spder_Dust%dpgn.png", k + 1), kCobwebs[k]);
  for (int k = 0; k < 20; ++k) {
    bubbles[k] = add(houseCloseUp, "Bubblepgn.png", kBubbles[k]);
    bubbles[k]->setOpacity(0);
  }
  houseCloseUp->setScale(0);
  wallDeco = addHidden(houseCloseUp, "MainWallpgn.png", {397.3f, 504.3f});
  doorDeco = addHidden(houseCloseUp, "Door1pgn.png", {524.3f, 419.1f});
  mainDoorDeco = addHidden(houseCloseUp, "Main-Doorpgn.png", {513.0f, 422.2f});
  roofDeco = addHidden(houseCloseUp, "Roofpgn.png", {396.3f, 660.9f});
  flowerDeco = addHidden(houseCloseUp, "Flower_Use4pgn.png", {502.8f, 422.2f});
  panelItemDeco = addHidden(houseCloseUp, "051_05usepgn.png", {524.3f, 613.3f});
}

void RudadAdaroDazivoView::buildDecorationThumbs() {
  const auto row = [this](std::array<Sprite*, 4>& thumbs, const char* pattern) {
    // The thumbs of a row differ in x alone: the last is parked at kRowFirst.x + 3 * kRowStep. All
    // five rows share these four places, so two rows raised together would cover each other.
    for (int i = 0; i < 4; ++i)
      thumbs[i] = add(this, numbered(pattern, i + 1), {kRowFirst.x + kRowStep * float(i), kRowParkedY});
  };
  row(categoryThumbs, "Thumb0%dpgn.png");
  row(doorThumbs, "Door_Thumb%dpgn.png");
  row(roofThumbs, "Roof_Thumb%dpgn.png");
  row(wallThumbs, "Wall_Thumb%dpgn.png");
  row(flowerThumbs, "Flower_Thumb%dpgn.png");
  decoDoneButton = add(this, "Done_Buttonqel.png", leftOf({86, 240}));
  pulseForever(decoDoneButton);
  doneButton1 = add(this, "done_buttonbathn.png", rightOf({687, 228}));
  doneButton2 = add(this, "done_buttonbathn.png", rightOf({687, 258}));
  doneButton3 = add(this, "done_buttonbathn.png", rightOf({687, 80}));
  for (Sprite* done : {doneButton1, doneButton2, doneButton3}) pulseForever(done);
  itemPanel = add(this, "Panelpgn.png", below({392, 99}));
  for (int k = 0; k < 5; ++k) {
    panelItems[k] = add(this, numbered("05_0%dpgnthumb.png", k + 1), below(kPanelItems[k]));
    panelItems[k]->setScale(0.9f);
  }
}

void RudadAdaroDazivoView::buildRoofPopUp() {
  roofPopUp = addCloseUp(this);
  roofShade = add(roofPopUp, "BlackScreenpgn.png", {384, 512});
  roofPanel = add(roofPopUp, "PopUppgn.png", {384, 512});
  roofHouse = add(roofPopUp, "Homepgn.png", {376, 490});
  brokenRoof = add(roofPopUp, "Roof_Brokenpgn.png", {364.5f, 598.7f});
  newRoof = addHidden(roofPopUp, "New_Roofpgn.png", {364.5f, 598.7f});
  for (int k = 0; k < 8; ++k) {
    roofHoles[k] = add(roofPopUp, "Holepgn.png", kRoofHoles[k]);
    roofHoles[k]->setScale(0);
  }
  // A nail starts at its hole plus kNailParked, about 1000 above where it lands: nail 0 waits at
  // 277.3, 1688.2 and falls to 277.5, 687.78. The heads below sit right on the holes, without that
  // offset.
  for (int k = 0; k < 8; ++k) roofNails[k] = addHidden(roofPopUp, "Khill_usepgn.png", kRoofHoles[k] + kNailParked);
  for (int k = 0; k < 8; ++k) nailHeads[k] = addHidden(roofPopUp, "Khill_Use2pgn.png", kRoofHoles[k]);
  roofPopUp->setScale(0);
}

void RudadAdaroDazivoView::buildBinAndTools() {
  dustbin = add(this, "Dustbinpgn.png", rightOf(kBinPlace));
  dustbin->setLocalZ(2);
  binLid = add(this, "Nobe_1pgn.png", rightOf(kLidPlace));
  binLid->setRotation(kLidRest);
  binLid->setLocalZ(5);
  binFront = add(this, "Dustbin_Upnew.png", rightOf(kBinPlace), 10);
  // This replaces the z of 10 given just above. The order is then body 2, front 4, lid 5, and a
  // thing at 3 drops in behind the front.
  binFront->setLocalZ(4);
  drillerThumb = add(this, "Driller_Thumbpgn.png", rightOf(kDrillRest));
  driller = addHidden(this, "Driller_Usepgn.png", kDrillRest);
  hammerThumb = add(this, "Hammer_Thumbpgn.png", rightOf(kDrillRest));
  hammer = addHidden(this, "Hammer_Usepgn.png", kDrillRest);
  // The anchor lies near the lower left corner, so the stroke in startHammering swings about that
  // point. It is also the point that a position places, so the hammer column of kHoleWork depends
  // on it.
  hammer->setAnchor({0.1f, 0.1f});
  // This place has to match kRoofThumbRest in the roof steps, or the thumb would slide in at an
  // angle.
  roofThumb = add(this, "Roof_Thumbpgn.png", rightOf({568, 129}));
  dustpan = add(this, "Dustpan1pgn.png", leftOf(kDustpanPlace));
  dustpanLeaves = addHidden(dustpan, "Garbage_use1pgn.png", {86, 59});
  dustpanLeaves->setScale(0.5f);
  dustpanMud = addHidden(dustpan, "Garbage_Use2pgn.png", {86, 59});
  mudDrop = addHidden(this, "Garbage_Use2pgn.png", {86, 59});
  broom = add(this, "Broom1pgn.png", rightOf(kBroomPlace));
  foldedBag = add(this, "GarbageBag_Foldpgn.png", leftOf(kBagPlace));
  cobwebBroomThumb = add(this, "WEbbroom_Thumbpgn.png", rightOf({595, 118}));
  cobwebBroom = addHidden(this, "WEbbroom_Usepgn.png", {595, 118});
  brushThumb = add(this, "Brush_Thumbpgn.png", rightOf({613, 119}));
  brush = addHidden(this, "Brush_usepgn.png", {613, 119});
  showerThumb = add(this, "Shower_THUMBpgn.png", rightOf({635, 58}));
  shower = addHidden(this, "Shower_Usepgn.png", {613, 119});
  shower->setAnchor({0.2f, 0.8f});
  // The spray is not hidden itself; it stays unseen because its parent is. Once the shower is
  // shown, the spray shows too.
  showerSpray = addParticles(shower, "hand_spa_shower.plist", {124, 513}, 1, -1);
}

void RudadAdaroDazivoView::buildFinale() {
  for (int k = 0; k < 5; ++k) {
    // The five boxes wait on one spot at scale 0, so they stay unseen until they are scaled up.
    giftBoxes[k] = add(this, numbered("05_000_0%dboxpgnnew.png", k + 1), kGiftBoxesWait, 110);
    giftBoxes[k]->setScale(0, 0);
  }
  auto rig = SkeletonNode::create("HV_dog_1.json", "HV_dog_1.atlas", 1);
  rig->setPosition(-500, 11);
  rig->setAnimation(0, "walk", true);
  rig->setTimeScale(0.5f);
  // The walk already loops at half speed while the dog waits off the left edge. The pointer is
  // kept here because the move leaves rig empty.
  dog = addChild(std::move(rig));

  progressBack = add(this, "Progressbar_Back.png", kBarOut);
  auto bar = ProgressTimer::create("Progressbar_Top.png");
  bar->setPosition(8, 2);
  bar->setMidpoint({1, 0});
  bar->setBarChangeRate({0, 1});  // fills upward
  bar->setPercentage(0);
  bar->setAnchor({0.1f, 0});
  progressBar = progressBack->addChild(std::move(bar), 2);

  // These three share one picture and are hidden, so what tells them apart is their place and
  // their scale, which sets how large an area each one covers.
  tipProbe = addHidden(this, "CloseNormal.png", {523, 563});
  tipProbe->setScale(1.7f);
  bagDropZone = addHidden(this, "CloseNormal.png", {191, 262});
  bagDropZone->setScale(4);
  potDropZone = addHidden(this, "CloseNormal.png", {237, 580});
  potDropZone->setScale(2);
  // Left running: it plays once over the scene as it first shows, and the finale starts it again.
  finaleParticle = addParticles(this, "HO_Full_Screen_1.plist", {124, 513}, 1, 1000);
}

void RudadAdaroDazivoView::buildTopBar() {
  ActivityFrameValues values;
  values.topBar = {
      {TopBarButton::kLevel, "Level_Screen_Button.png", {712, 970}},
      {TopBarButton::kMoreGames, "More_Games.png", {609, 970}},
      {TopBarButton::kNext, "Next_Button.png", {711, 868}},
      {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {394.5f, 967.9f}},
      {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {504.5f, 967.9f}},
  };
  frame_.buildTopBar(values);
}

}  // namespace sv
