package com.velto.cardgame;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Stand-in of the host app's main activity. Every method the native core calls exists here; String and
 * int methods answer from a table that a test sets, and every call is recorded as "name|arg|arg...".
 */
public class Kelvaro_App {
    private static final Kelvaro_App activity = new Kelvaro_App();
    private static final Map<String, String> answers = new ConcurrentHashMap<>();
    private static final List<String> calls = new ArrayList<>();
    private static volatile boolean activityPresent = true;
    private static volatile String lastReportAnswer = "";

    /** Loads the client library, as the host app does before its activity starts. */
    public static void loadClientLibrary(String path) {
        System.load(path);
    }

    public static Object rtnActivity() {
        return activityPresent ? activity : null;
    }

    public static void setActivityPresent(boolean present) {
        activityPresent = present;
    }

    public static void setAnswer(String method, String answer) {
        answers.put(method, answer);
    }

    public static String[] takeCalls() {
        synchronized (calls) {
            String[] taken = calls.toArray(new String[0]);
            calls.clear();
            return taken;
        }
    }

    public static void reset() {
        answers.clear();
        takeCalls();
        activityPresent = true;
        lastReportAnswer = "";
    }

    /**
     * Calls a native entry from a thread of the host's own, as the host does when a payment, a page or the
     * system volume reports back; waits for that thread. Texts and numbers are the entry's arguments in order.
     */
    public static void reportFromHostThread(String entry, String[] texts, int[] numbers) throws InterruptedException {
        Thread thread = new Thread(() -> {
            NativeCall calls = new NativeCall();
            switch (entry) {
                case "callBackC2":
                    calls.callBackC2(texts[0], texts[1], texts[2], texts[3], texts[4], numbers[0], numbers[1],
                            numbers[2], numbers[3], texts[5], texts[6]);
                    break;
                case "JavaGameActivitys":
                    calls.JavaGameActivitys();
                    break;
                case "updateApkbackSize":
                    calls.updateApkbackSize(texts[0]);
                    break;
                case "JavaCamerac":
                    calls.JavaCamerac();
                    break;
                case "getIPnative":
                    lastReportAnswer = calls.getIPnative();
                    break;
                case "JavaImageUpdateNativeSuc":
                    calls.JavaImageUpdateNativeSuc(texts[0]);
                    break;
                default:
                    throw new IllegalArgumentException(entry);
            }
        }, "host-report");
        thread.start();
        thread.join();
    }

    public static String lastReportAnswer() {
        return lastReportAnswer;
    }

    private static void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) line.append('|').append(arg);
        synchronized (calls) {
            calls.add(line.toString());
        }
    }

    private static String answer(String method, Object... args) {
        record(method, args);
        return answers.getOrDefault(method, "");
    }

    public String getdataImei() { return answer("getdataImei"); }
    public String getdataImsi() { return answer("getdataImsi"); }
    public String getdataMac() { return answer("getdataMac"); }
    public String getdataModle() { return answer("getdataModle"); }
    public String getdataCid() { return answer("getdataCid"); }
    public String getdataVersionCode() { return answer("getdataVersionCode"); }
    public String getdataVersionName() { return answer("getdataVersionName"); }
    public String getAcccount() { return answer("getAcccount"); }
    public String getPassword() { return answer("getPassword"); }
    public String getExistSDCard() { return answer("getExistSDCard"); }
    public String getDownSizeToC() { return answer("getDownSizeToC"); }
    public String backgroundUpdate() { return answer("backgroundUpdate"); }
    public String getFriendSdPath() { return answer("getFriendSdPath"); }
    public String getSystemcurtentSound() { return answer("getSystemcurtentSound"); }
    public String getKeybordMove() { return answer("getKeybordMove"); }

    public String getFriendIconExist(String imageId, int a, int b) { return answer("getFriendIconExist", imageId, a, b); }
    public String IsHasFeeChanel(int price, int userId) { return answer("IsHasFeeChanel", price, userId); }

    public void saveAccount(String account) { record("saveAccount", account); }
    public void savePassword(String password) { record("savePassword", password); }
    public void checkupdateVerSion(String url, String versionKey, int zero) { record("checkupdateVerSion", url, versionKey, zero); }
    public void startShareActivityNew(String text, int kind, int value) { record("startShareActivityNew", text, kind, value); }
    public void startActivitysAndExchange(String query, int kind, int value) { record("startActivitysAndExchange", query, kind, value); }
    public void startImageActivity(int userId) { record("startImageActivity", userId); }

    public void FeeTypeHuafei(String goods, int amount, int userId) { record("FeeTypeHuafei", goods, amount, userId); }
    public void FeeTypeZhifubao(String goods, int amount, int userId) { record("FeeTypeZhifubao", goods, amount, userId); }
    public void FeeTypeyinlian(String goods, int amount, int userId) { record("FeeTypeyinlian", goods, amount, userId); }
    public void FeeTypeyidong(String card, String password, String goods, int amount, int userId) {
        record("FeeTypeyidong", card, password, goods, amount, userId);
    }
    public void FeeTypeliantong(String card, String password, String goods, int amount, int userId) {
        record("FeeTypeliantong", card, password, goods, amount, userId);
    }
    public void FeeTypeGamecard(String card, String password, String goods, int amount, int cardType, int userId) {
        record("FeeTypeGamecard", card, password, goods, amount, cardType, userId);
    }

    public void setInputType(int type, int flags) { record("setInputType", type, flags); }
    public void setInputBut(int button) { record("setInputBut", button); }
    public void setHintText(String hint) { record("setHintText", hint); }
    public int getInputKeyboardStatus() {
        String status = answer("getInputKeyboardStatus");
        try {
            return Integer.parseInt(status);
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }
}
