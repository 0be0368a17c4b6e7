// A digital clock: the time of day, redrawn every second, in the colours of its parameters
// "bg" and "fg" (RRGGBB).

import java.applet.Applet;
import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics;
import java.text.SimpleDateFormat;
import java.util.Date;

public class QmClock extends Applet implements Runnable {
    private Thread ticker;
    private final SimpleDateFormat format = new SimpleDateFormat("HH:mm:ss");

    static Color colour(String hex, Color fallback) {
        try {
            return hex == null ? fallback : new Color(Integer.parseInt(hex.replace("#", ""), 16));
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public void init() {
        setBackground(colour(getParameter("bg"), Color.white));
        setForeground(colour(getParameter("fg"), Color.black));
        setFont(new Font("Monospaced", Font.BOLD, Math.max(10, getSize().height / 2)));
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
            repaint();
            try {
                Thread.sleep(1000);
            } catch (InterruptedException e) {
                return;
            }
        }
    }

    public void paint(Graphics g) {
        String time = format.format(new Date());
        int width = g.getFontMetrics().stringWidth(time);
        int y = (getSize().height + g.getFontMetrics().getAscent()) / 2;
        g.drawString(time, (getSize().width - width) / 2, y);
    }
}
