package com.velto.cardgame;

/** The native entries of the client library that the host app calls. */
public class NativeCall {
    public native void callBackC2(String status, String orderId, String payType, String goodsCode,
            String goodsName, int goodsItem, int unitPrice, int totalPrice, int unused, String cid, String code);

    public native void JavaGameActivitys();

    public native void updateApkbackSize(String text);

    public native void JavaCamerac();

    public native String getIPnative();

    public native void JavaImageUpdateNativeSuc(String imageId);
}
