// A ticker: the text of its parameter "text" scrolls from right to left, "speed" pixels every
// 50 ms, in the colours of "bg" and "fg" (RRGGBB).

import java.applet.Applet;
import java.awt.Color;
import java.awt.Graphics;

public class QmTicker extends Applet implements Runnable {
    private Thread ticker;
    private String text = "Quillmark";
    private int speed = 2;
    private int offset;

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
        try {
            speed = Math.max(1, Integer.parseInt(getParameter("speed")));
        } catch (NumberFormatException e) {
            speed = 2;
        }
        setBackground(colour(getParameter("bg"), Color.white));
        setForeground(colour(getParameter("fg"), Color.black));
        offset = getSize().width;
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
            offset -= speed;
            repaint();
            try {
                Thread.sleep(50);
            } catch (InterruptedException e) {
                return;
            }
        }
    }

    public void paint(Graphics g) {
        int width = g.getFontMetrics().stringWidth(text);
        if (offset < -width)
            offset = getSize().width;
        int y = (getSize().height + g.getFontMetrics().getAscent()) / 2;
        g.drawString(text, offset, y);
    }
}
