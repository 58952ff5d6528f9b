// The game from a plain VM, as the README shows it, with the assets folder and the store file as arguments:
//   java -Djava.library.path=build -cp build/snorvale.jar .ci/Play.java build/assets store.json
public class Play {
  public static void main(String[] args) throws InterruptedException {
    Thread game = new Thread(() -> org.snorvale.Snorvale.start(args[0], args[1], 0, 0), "game");
    game.start();
    game.join();
  }
}
