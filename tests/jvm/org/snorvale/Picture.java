package org.snorvale;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

/** A picture as ARGB pixels by rows from the top, compared with others at a small size. */
public final class Picture {
  // Small enough that a blink or a turning title hardly counts; the screens compared are all 3:4.
  private static final int COLUMNS = 24, ROWS = 32;

  final int width, height;
  private final int[] argb;

  Picture(int width, int height, int[] argb) {
    this.width = width;
    this.height = height;
    this.argb = argb;
  }

  static Picture read(String file) throws IOException {
    final BufferedImage image = ImageIO.read(new File(file));
    if (image == null) throw new IOException(file + " is no picture");
    final int w = image.getWidth(), h = image.getHeight();
    return new Picture(w, h, image.getRGB(0, 0, w, h, null, 0, w));
  }

  // The mean of each colour channel in each cell of the small grid.
  private double[] cells() {
    final double[] sums = new double[COLUMNS * ROWS * 3];
    final int[] counts = new int[COLUMNS * ROWS];
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        final int cell = (y * ROWS / height) * COLUMNS + x * COLUMNS / width;
        final int p = argb[y * width + x];
        sums[cell * 3] += (p >> 16) & 0xff;
        sums[cell * 3 + 1] += (p >> 8) & 0xff;
        sums[cell * 3 + 2] += p & 0xff;
        ++counts[cell];
      }
    }
    for (int i = 0; i < sums.length; ++i) sums[i] /= Math.max(1, counts[i / 3]);
    return sums;
  }

  /** The mean difference of the two at the small size, in levels of 255. */
  double distance(Picture other) {
    final double[] a = cells(), b = other.cells();
    double sum = 0;
    for (int i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
    return sum / a.length;
  }
}
