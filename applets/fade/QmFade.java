// A fading text: the text of its parameter "text" fades from the colour of "from" to the
// colour of "to" (RRGGBB) and back, over "steps" steps of 60 ms.

import java.applet.Applet;
import java.awt.Color;
import java.awt.Graphics;

public class QmFade extends Applet implements Runnable {
    private Thread ticker;
    private String text = "Quillmark";
    private Color from = Color.white;
    private Color to = Color.black;
    private int steps = 30;
    private int step;
    private int direction = 1;

    static Color colour(String hex, Color fallback) {
        try {
            return hex == null ? fallback : new Color(Integer.parseInt(hex.replace("#", ""), 16));
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public void init() {
        if (getParameter("text") != null)
            text = getParameter("text");
        from = colour(getParameter("from"), from);
        to = colour(getParameter("to"), to);
        try {
            steps = Math.max(2, Integer.parseInt(getParameter("steps")));
        } catch (NumberFormatException e) {
            steps = 30;
        }
        setBackground(colour(getParameter("bg"), Color.white));
    }

    public void start() {
        ticker = new Thread(this);
        ticker.start();
    }

    public void stop() {
        ticker = null;
    }

    public void run() {
        while (ticker == Thread.currentThread()) {
            step += direction;
            if (step <= 0 || step >= steps)
                direction = -direction;
            repaint();
            try {
                Thread.sleep(60);
            } catch (InterruptedException e) {
                return;
            }
        }
    }

    private static int mix(int a, int b, int step, int steps) {
        return a + (b - a) * step / steps;
    }

    public void paint(Graphics g) {
        g.setColor(new Color(mix(from.getRed(), to.getRed(), step, steps),
                             mix(from.getGreen(), to.getGreen(), step, steps),
                             mix(from.getBlue(), to.getBlue(), step, steps)));
        int width = g.getFontMetrics().stringWidth(text);
        int y = (getSize().height + g.getFontMetrics().getAscent()) / 2;
        g.drawString(text, (getSize().width - width) / 2, y);
    }
}
